#pragma once

#include "components/player/Volumes.h"
#include "components/player/Watchdog.h"
#include "events/EventDispatcher.h"
#include "platform/Living.h"

namespace tessarune {

class Alerts;

/// The queue player: it plays every track, message and advertisement of the shop, one entry at a time, and announces
/// what it does on the core's bus. On itself it dispatches the command "checkGateway".
class Boxplay : public QObject, public EventDispatcher, public Living<Boxplay> {
    Q_OBJECT
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)

public:
    using Entries = SharedList<QueueItem>;
    using Queue = ObservableList<QueueItem>;

    /// The queue tick starts at once.
    Boxplay(Clock& clock, SoundCard& card, Alerts& alerts, EventDispatcher& bus, PlayerHost& host);

    // Entries are cloned as they are queued. Added at the top, several land in reverse order. Queued once the player
    // has run dry and asked for more, the first is taken at once rather than at the queue's next tick.
    void queueAddEnd(const Entries& entries);
    void queueClear() { queues_.normal.clear(); }
    void queueUrgentAddEnd(const Entries& entries);
    void queueUrgentAddTop(const Entries& entries);
    void queueUrgentClear() { queues_.urgent.clear(); }
    void queueUrgentRemoveIf(const std::function<bool(const QueueItem&)>& which) { queues_.urgent.removeIf(which); }
    /// Cuts whatever plays, a message included.
    void queueUrgentImmediateAddTop(const Entries& entries);

    const Queue& listQueueItems() const { return queues_.normal; }
    const Queue& listQueueUrgent() const { return queues_.urgent; }
    const Queue& listQueueUrgentImmediate() const { return queues_.urgentImmediate; }
    int getCurrentQueueLen() const { return static_cast<int>(queues_.normal.size()); }

    /// Starts or resumes the current sound. Resuming from a pause drops the urgent queue.
    void play();
    void pause();
    /// Restarts the current entry.
    void previous() { seek(0); }
    /// Fades out the entry that loads or plays; otherwise does nothing.
    void next();
    void seek(double ms);

    /// An entry is loading or playing.
    bool isPlaying() const { return deck_.isPlaying(); }
    bool isPaused() const { return deck_.status() == Deck::STATUS_PAUSE; }
    /// Nothing plays, fades out or waits in a queue, and the player is not paused.
    bool isIdle() const;
    /// The entry taken last from a queue, even once it has ended; null before the first.
    Shared<QueueItem> currentQueueItem() const { return deck_.entry; }
    /// The sound of that entry.
    Shared<const Sound> currentSound() const { return deck_.sound; }
    /// 0 before the first entry and from the start of a fade-out.
    double getRemainTimeMS() const;

    double volMp3s() const { return volumes_.music; }
    double volMessages() const { return volumes_.messages; }
    double volPubs() const { return volumes_.pubs; }
    /// Kept within 0..1. It scales everything that plays, and music a second time.
    void setVolMp3s(double volume);
    void setVolMessages(double volume);
    void setVolPubs(double volume);
    /// Applies the volumes again; call it when the master volume has changed.
    void updateCurrentPlayedVolume();

    // `mute`, `muteMessages` and `mutePubs` toggle.
    void mute() { setMuted(!isMuted()); }
    void muteOn() { setMuted(true); }
    void muteOff() { setMuted(false); }
    void muteMessages();
    void mutePubs();
    bool isMuted() const { return volumes_.muted; }
    bool isMutedMessages() const { return volumes_.messagesMuted; }
    bool isMutedPubs() const { return volumes_.pubsMuted; }

signals:
    void isPlayingChanged(bool playing);

private:
    void takeNextEntry();
    /// Takes the next entry once the caller has returned, if the deck waits for one.
    void takeSoon();
    void takeSoonIfAwaited();
    void loadSound(Shared<QueueItem> entry, Deck::PlayType playType);
    void listenTo(const Sound* sound);
    void announceTags(const Sound& sound);
    /// False when the sound device gives no channel.
    bool startChannel();
    void setMuted(bool muted);

    SoundCard& card_;
    Alerts& alerts_;
    EventDispatcher& bus_;
    PlayerHost& host_;
    PlayQueues queues_;
    Volumes volumes_;
    Deck deck_;
    Watchdog watchdog_;
    Timer queueTimer_;
    bool alertedNoChannel_ = false;
    /// Takes the next entry without waiting for the queue's tick: when a stalled load has been given up on, or when
    /// what the deck awaits is queued.
    Timer takeSoon_;
};

} // namespace tessarune
