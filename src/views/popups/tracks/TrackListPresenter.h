#pragma once

#include "views/base/Presenter.h"
#include "views/base/RowModel.h"

#include <QDate>

namespace tessarune {

struct MediaMP3;
struct PlaylistItem;
struct QueueItem;

/// The tracks of a RuZizi, of a search or of the blacklist, with what their rows have in common: the cover, the mark
/// of the playing track, playing one now and adding one to a RuZizi. Each is drawn by a `TrackRow`.
class TrackListPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of a window")
    Q_PROPERTY(tessarune::Rows* rows READ rows CONSTANT)

public:
    explicit TrackListPresenter(Presenter* owner);

    Rows* rows() { return &rows_; }
    void showMedias(const SharedList<MediaMP3>& medias);
    void showEntries(const SharedList<PlaylistItem>& entries);
    /// Null when there is no such row.
    Shared<MediaMP3> mediaAt(int row) const;

    /// Fades the current track out and plays this one; the play mode stays as it is.
    Q_INVOKABLE void playNow(int row);
    /// Opens the RuZizi picker.
    Q_INVOKABLE void addToRuzizi(int row);
    /// Changes the track's flag and the account's blacklist at once, and sends the change.
    Q_INVOKABLE void setBlacklisted(int row, bool blacklisted);

private:
    struct Track {
        /// The entry's id in a RuZizi, which may hold a media twice; else the media's.
        int key;
        Shared<MediaMP3> media;
        QDate added;
    };

    void markPlaying(const QueueItem& item);

    RowModel<Track> rows_;
    /// Title and artist: two files of the same song both count as playing.
    std::optional<std::pair<QString, QString>> playing_;
};

} // namespace tessarune
