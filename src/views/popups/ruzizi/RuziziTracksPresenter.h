#pragma once

#include "views/popups/tracks/TrackListPresenter.h"

namespace tessarune {

struct CCBlacklistItem;
struct Radio;
class Record;

/// The tracks of the RuZizi being edited: loaded from the service, summed up, reordered and deleted. Every change is
/// sent as it is made.
class RuziziTracksPresenter : public TrackListPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of the RuZizi editor")
    /// Until the service has answered, the list is empty and there is nothing to sum up.
    Q_PROPERTY(bool loaded MEMBER loaded_ NOTIFY summaryChanged)
    Q_PROPERTY(QString duration MEMBER duration_ NOTIFY summaryChanged)
    /// Such as "pop 12", the most frequent first.
    Q_PROPERTY(QStringList styles MEMBER styles_ NOTIFY summaryChanged)
    /// -1 while no track is selected.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)

public:
    RuziziTracksPresenter(Presenter* editor, Shared<Radio> rad);

    int selectedIndex() const;

    Q_INVOKABLE void select(int row);
    /// Moves a track, selects it and sends the order, even when it stays where it was.
    Q_INVOKABLE void move(int from, int to);
    Q_INVOKABLE void moveUp() { move(selectedIndex(), selectedIndex() - 1); }
    Q_INVOKABLE void moveDown() { move(selectedIndex(), selectedIndex() + 1); }
    /// Asks first.
    Q_INVOKABLE void remove(int row);

signals:
    void summaryChanged();
    void selectionChanged();
    void trackMoved(int row);

private:
    void load();
    void showLoaded(const Shared<Radio>& loaded);
    void reloadIfAddedTo(const Record& addition);
    void markBlacklisted(const Shared<CCBlacklistItem>& sent);
    void show(const SharedList<PlaylistItem>& entries);

    const Shared<Radio> rad_;
    /// As they show, row by row.
    SharedList<PlaylistItem> entries_;
    std::optional<int> selectedId_;
    bool loaded_ = false;
    QString duration_;
    QStringList styles_;
};

} // namespace tessarune
