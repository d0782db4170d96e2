#pragma once

#include "events/Payloads.h"
#include "views/base/Presenter.h"

namespace tessarune {

/// The track in the now-playing panel: its tags, its cover and the shortcuts that act on it.
class PlayingTrackPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of the now-playing panel")
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString artist MEMBER artist_ NOTIFY changed)
    /// The last cover; it stays, unseen, through a sound that has none.
    Q_PROPERTY(QString cover MEMBER cover_ NOTIFY changed)
    Q_PROPERTY(bool coverShown MEMBER coverShown_ NOTIFY changed)
    /// A track of the catalogue plays: the shortcuts have something to act on.
    Q_PROPERTY(bool hasShortcuts MEMBER hasShortcuts_ NOTIFY changed)
    Q_PROPERTY(bool mayAddToRuzizi MEMBER mayAddToRuzizi_ NOTIFY changed)
    Q_PROPERTY(bool mayMakeAmbiance MEMBER mayMakeAmbiance_ NOTIFY changed)
    /// Not on the blacklist.
    Q_PROPERTY(bool allowed MEMBER allowed_ NOTIFY changed)

public:
    explicit PlayingTrackPresenter(Presenter* panel);

    const QString& cover() const { return cover_; }

    Q_INVOKABLE void toggleBlacklist();
    Q_INVOKABLE void addToRuzizi();
    Q_INVOKABLE void makeAmbiance();

signals:
    void changed();

private:
    void showEntry(const QueueItem& entry);
    void showTags(const Id3Notice& notice);
    void fadeOut();
    void confirmBlacklist(const Shared<CCBlacklistItem>& change);

    QString title_, artist_, cover_;
    bool coverShown_ = false;
    bool hasShortcuts_ = false, mayAddToRuzizi_ = false, mayMakeAmbiance_ = false;
    bool allowed_ = true;
    /// Of the last entry that had one.
    Shared<MediaMP3> media_;
};

} // namespace tessarune
