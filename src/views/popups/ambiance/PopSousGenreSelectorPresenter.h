#pragma once

#include "components/widgets/selection/SelectionList.h"
#include "helpers/PickItem.h"
#include "platform/Shared.h"
#include "views/base/WindowPresenter.h"

namespace tessarune {

struct AmbianceObjectItem;

/// Narrows a style of an ambiance to some of its sub-genres. It is the only dispatcher on which the command that
/// lists them is heard.
class PopSousGenreSelectorPresenter : public WindowPresenter, private EventDispatcher {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(tessarune::SelectionList* genres READ genres CONSTANT)
    Q_PROPERTY(Stage stage MEMBER stage_ NOTIFY stageChanged)

public:
    enum Stage { Waiting, Listed, Failed };
    Q_ENUM(Stage)

    /// Receives the chosen sub-genres, each followed by ";".
    using Callback = std::function<void(const QString& genres)>;

    PopSousGenreSelectorPresenter(const ViewContext& context, Shared<AmbianceObjectItem> amob, Callback callback);
    ~PopSousGenreSelectorPresenter() override;

    SelectionList* genres() { return &genres_; }
    /// Selects the sub-genres that the text names, and no others.
    void setDatas(const QString& text);

    /// Validates, which is the only way out. Without a list to choose from, the stored choice stands.
    void dismiss() override;

signals:
    void stageChanged();

private:
    void showGenres(const PickList& genres);

    const Shared<AmbianceObjectItem> amob_;
    Callback callback_;
    SelectionList genres_;
    Stage stage_ = Waiting;
};

} // namespace tessarune
