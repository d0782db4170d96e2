#pragma once

#include "views/base/EditorPresenter.h"
#include "views/base/RowModel.h"
#include "views/popups/pictures/PictureChoicePresenter.h"

#include <QHash>

namespace tessarune {

class AmbianceLinePresenter;
struct AmbianceItem;
struct AmbianceObjectItem;
struct StyleChoice;

/// The ambiance editor. It edits the core's own record: the lines save themselves as they change; name, description
/// and picture are sent when the editor is left.
class PopAmbianceEditPresenter : public EditorPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString name MEMBER name_ NOTIFY edited)
    Q_PROPERTY(QString description MEMBER description_ NOTIFY edited)
    Q_PROPERTY(tessarune::PictureChoicePresenter* picture READ picture CONSTANT)
    /// The styles in the mix, each with its `AmbianceLinePresenter` as `presenter`.
    Q_PROPERTY(tessarune::Rows* lines READ lines CONSTANT)
    /// The styles that can be added.
    Q_PROPERTY(tessarune::Rows* styles READ styles CONSTANT)

public:
    PopAmbianceEditPresenter(const ViewContext& context, Shared<AmbianceItem> amb);

    PictureChoicePresenter* picture() { return &picture_; }
    Rows* lines() { return &lines_; }
    Rows* styles() { return &styles_; }

    /// Plays the ambiance as the service holds it.
    Q_INVOKABLE void play();
    /// The new line shows once the service has given it its id.
    Q_INVOKABLE void addStyle(int index);

signals:
    void edited();
    /// New lines come first.
    void lineAdded();

private:
    bool mayLeave() override;
    /// Does not wait for the answer. False, after an alert, when the name will not do.
    bool save();
    void showLines();

    const Shared<AmbianceItem> amb_;
    QString name_, description_;
    bool needsSave_ = false;
    PictureChoicePresenter picture_;
    /// Children of the editor. That of a deleted line stays too, for a row that waits for reuse still reads it.
    QHash<const AmbianceObjectItem*, AmbianceLinePresenter*> linePresenters_;
    RowModel<AmbianceObjectItem> lines_;
    RowModel<StyleChoice> styles_;
};

} // namespace tessarune
