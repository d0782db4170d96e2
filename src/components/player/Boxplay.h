#pragma once

#include "events/EventDispatcher.h"
#include "helpers/ObservableList.h"
#include "platform/Living.h"
#include "platform/clock/Clock.h"

namespace tessarune {

class Alerts;
class PlayerHost;
class Sound;
class SoundCard;
struct QueueItem;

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
    ~Boxplay() override;

    // Entries are cloned as they are queued. Added at the top, several land in reverse order.
    void queueAddEnd(const Entries& entries);
    void queueClear();
    void queueUrgentAddEnd(const Entries& entries);
    void queueUrgentAddTop(const Entries& entries);
    void queueUrgentClear();
    /// Cuts whatever plays, a message included.
    void queueUrgentImmediateAddTop(const Entries& entries);

    const Queue& listQueueItems() const;
    const Queue& listQueueUrgent() const;
    const Queue& listQueueUrgentImmediate() const;
    int getCurrentQueueLen() const;

    /// Starts or resumes the current sound. Resuming from a pause drops the urgent queue.
    void play();
    void pause();
    /// Restarts the current entry.
    void previous();
    /// Fades out the entry that loads or plays; otherwise does nothing.
    void next();
    void seek(double ms);

    /// An entry is loading or playing.
    bool isPlaying() const;
    bool isPaused() const;
    /// Nothing plays, fades out or waits in a queue, and the player is not paused.
    bool isIdle() const;
    /// The entry taken last from a queue, even once it has ended; null before the first.
    Shared<QueueItem> currentQueueItem() const;
    /// The sound of that entry.
    Shared<const Sound> currentSound() const;
    /// 0 before the first entry and from the start of a fade-out.
    double getRemainTimeMS() const;

    double volMp3s() const;
    double volMessages() const;
    double volPubs() const;
    /// Kept within 0..1. It scales everything that plays, and music a second time.
    void setVolMp3s(double volume);
    void setVolMessages(double volume);
    void setVolPubs(double volume);
    /// Applies the volumes again; call it when the master volume has changed.
    void updateCurrentPlayedVolume();

    // `mute`, `muteMessages` and `mutePubs` toggle.
    void mute();
    void muteOn();
    void muteOff();
    void muteMessages();
    void mutePubs();
    bool isMuted() const;
    bool isMutedMessages() const;
    bool isMutedPubs() const;

signals:
    void isPlayingChanged(bool playing);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace tessarune
