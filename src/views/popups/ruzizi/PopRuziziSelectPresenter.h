#pragma once

#include "views/base/RowModel.h"
#include "views/base/WindowPresenter.h"

namespace tessarune {

struct MediaMP3;
struct Radio;

/// The RuZizi picker: adds a track to the RuZizi chosen.
class PopRuziziSelectPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString trackTitle READ trackTitle CONSTANT)
    Q_PROPERTY(tessarune::Rows* rows READ rows CONSTANT)
    /// -1 while none is selected.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    /// False without a track, and for good once the track has been sent.
    Q_PROPERTY(bool mayAdd MEMBER mayAdd_ NOTIFY mayAddChanged)

public:
    /// `media` is null when what plays is not from the catalogue.
    PopRuziziSelectPresenter(const ViewContext& context, Shared<MediaMP3> media);

    QString trackTitle() const;
    Rows* rows() { return &rows_; }
    int selectedIndex() const;

    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void save();

signals:
    void selectionChanged();
    void mayAddChanged();

private:
    const Shared<MediaMP3> media_;
    RowModel<Radio> rows_;
    std::optional<int> selectedId_;
    bool mayAdd_;
};

} // namespace tessarune
