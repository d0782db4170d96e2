#include "components/player/Watchdog.h"

#include "components/player/PlayerHost.h"
#include "components/player/PlayerLog.h"
#include "events/Commands.h"
#include "events/RadioEvents.h"
#include "platform/audio/Sound.h"

namespace tessarune {

constexpr Milliseconds TICK = 100ms;
constexpr int MAX_TICKS_WITHOUT_BYTES = 40;
/// Less than this in those 4 s is a stalled load too: a server that trickles a byte every few seconds plays nothing.
/// So is a sound that has played all it holds and stands still, however much trickles in: it waits for enough to go
/// on, and would be heard in snatches between long silences.
constexpr qint64 LEAST_BYTES_OF_A_LOAD = 4 << 10;
constexpr int MAX_TICKS_UNMOVED = 20;
constexpr int FAILURES_FOR_FALLBACK = 4;
/// For an entry that is cut before its end.
constexpr Milliseconds LONG_FADE = 2s;
/// For one that plays out.
constexpr Milliseconds SHORT_FADE = 100ms;

Watchdog::Watchdog(Clock& clock, Deck& deck, const PlayQueues& queues, EventDispatcher& bus, EventDispatcher& commands,
                   PlayerHost& host, std::function<void()> gaveUp)
    : deck_(deck), queues_(queues), bus_(bus), commands_(commands), host_(host), gaveUp_(std::move(gaveUp)),
      fadeOut_(clock, deck, queues, bus, host), timer_(clock, [this] { tick(); }) {}

void Watchdog::start() {
    if (!timer_.isActive())
        timer_.startRepeating(TICK);
}

void Watchdog::countFailure(const QString& report) {
    PLAYER_LOG.error(report + QString::number(++figeNumber_));
    if (figeNumber_ >= FAILURES_FOR_FALLBACK) {
        host_.setSecoursMode(true);
        figeNumber_ = 0;
    }
    figeLoading_ = 0;
    deck_.setStatus(Deck::STATUS_WAIT_QUEUE);
}

void Watchdog::tick() {
    if (!deck_.isPlaying() || !deck_.channel)
        return;
    const Milliseconds before = std::exchange(deck_.position, deck_.channel->position());
    bus_.dispatch(RadioEvents::PLAYER_POSITION, static_cast<double>(deck_.position.count()));

    if (checkLoad(deck_.position > before))
        return;
    if (fadeIf(!queues_.urgentImmediate.isEmpty(), 0ms, LONG_FADE,
               "QueueUrgentImmediate != 0. Start fade out current play 2s"))
        return;
    if (fadeIf(playNext_, 0ms, LONG_FADE, "_playNext == true.  Fade out current play for 2s")) {
        playNext_ = false;
        return;
    }

    const Sound& sound = *deck_.sound;
    if (!sound.isFullyLoaded())
        return;
    if (sound.isBuffering()) {
        if (sound.length() == 0ms)
            PLAYER_LOG.warn("Weird !!!, mp3 fully loaded and len = 0");
        return;
    }
    if (checkPosition())
        return;
    if (fadeIf(!queues_.urgent.isEmpty() && deck_.playType == Deck::CURRENT_TYPE_NORMAL, 0ms, LONG_FADE,
               "(2)_listQueueUrgent != 0. Start fade out 2s"))
        return;
    if (isGatewayCheckDue()) {
        gatewayCheckedFor_ = deck_.sound;
        commands_.dispatch(Commands::CHECK_GATEWAY);
    }
    if (fadeIf(sound.length() > 4s && deck_.remaining() < 2s, 1900ms, SHORT_FADE, "Start in 1.9s fade out of 0.1s"))
        return;
    fadeIf(deck_.remaining() < 400ms, 200ms, SHORT_FADE, "Song is less than 4s fade out 0.1s in 0.2s");
}

bool Watchdog::checkLoad(bool isHeard) {
    const Sound& sound = *deck_.sound;
    const qint64 gained = sound.bytesLoaded() - lastBytesLoaded_;
    if (sound.isFullyLoaded() || (isHeard && (gained >= LEAST_BYTES_OF_A_LOAD || gained < 0))) {
        figeNumber_ = 0;
        figeLoading_ = 0;
        lastBytesLoaded_ = sound.bytesLoaded();
        if (host_.isServiceReachable() && host_.isFallbackOn())
            host_.setSecoursMode(false);
        return false;
    }
    if (gained < 0) {
        // A new entry that has loaded less than the one before: its own count starts here, but it has not been heard
        // yet, so the failures before it still count.
        figeLoading_ = 0;
        lastBytesLoaded_ = sound.bytesLoaded();
        return false;
    }
    if (++figeLoading_ <= MAX_TICKS_WITHOUT_BYTES)
        return false;
    stop();
    countFailure("MP3 LOADING FIGE - count successive mp3 freeze:");
    // Four seconds of silence have passed already. An entry that fails at once waits for the queue's tick instead, or
    // a rotation of broken files would be tried over and over without a pause.
    gaveUp_();
    return true;
}

bool Watchdog::checkPosition() {
    if (deck_.position != lastPosition_ || lastPosition_ == 0ms) {
        figeLoaded_ = 0;
        lastPosition_ = deck_.position;
        return false;
    }
    if (++figeLoaded_ <= MAX_TICKS_UNMOVED)
        return false;
    stop();
    PLAYER_LOG.error("MP3 FIGE !!! skip it !");
    deck_.setStatus(Deck::STATUS_WAIT_QUEUE);
    return true;
}

bool Watchdog::fadeIf(bool due, Milliseconds delay, Milliseconds duration, const char* report) {
    // A listener to this very tick may have paused the player, or lost the channel in a seek.
    if (!due || isFading() || !deck_.isPlaying())
        return false;
    PLAYER_LOG.debug(report);
    fadeOut_.start(delay, duration);
    return true;
}

bool Watchdog::isGatewayCheckDue() const {
    const Milliseconds remaining = deck_.remaining();
    return remaining > 4s && remaining < 6s && deck_.sound->length() > 7s && !host_.isServiceReachable() &&
           !host_.isGatewayCheckRunning() && gatewayCheckedFor_.lock() != deck_.sound;
}

} // namespace tessarune
