/*
 * Lets one entry die away while the next may already start. `start` moves the channel from the
 * deck to this object and frees the deck for the queues; the timer then runs `end`, which drops
 * the channel, announces the completion and asks for more music if the deck is still waiting.
 */
#include "components/player/FadeOut.h"

#include "components/player/PlayerHost.h"
#include "components/player/PlayerLog.h"
#include "events/RadioEvents.h"
#include "models/QueueItem.h"

namespace tessarune {

/// A playlist no longer than this, in seconds, is not asked for again: it would be, several times a minute.
constexpr double SHORT_PLAYLIST = 60;

FadeOut::FadeOut(Clock& clock, Deck& deck, const PlayQueues& queues, EventDispatcher& bus, PlayerHost& host)
    : deck_(deck), queues_(queues), bus_(bus), host_(host), timer_(clock, [this] { end(); }) {}

// The deck must hold a channel and an entry, as both are dereferenced. A delay of 1.9 s with a
// fade of 0.1 s ends after 2 s.
void FadeOut::start(Milliseconds delay, Milliseconds duration) {
    channel_ = std::move(deck_.channel);
    channel_->fadeOut(delay, duration);
    timer_.startOnce(delay + duration);
    bus_.dispatch(RadioEvents::PLAYER_MP3_FADEOUT, *deck_.entry);
    deck_.setStatus(Deck::STATUS_WAIT_QUEUE);
}

void FadeOut::end() {
    PLAYER_LOG.debug("ev_endFade (old song)");
    channel_.reset();
    PLAYER_LOG.info("old song ended ...");
    bus_.dispatch(RadioEvents::PLAYER_SOUND_COMPLETE);
    askForMoreWhenDry(deck_, queues_, host_);
}

void askForMoreWhenDry(Deck& deck, const PlayQueues& queues, PlayerHost& host) {
    if (!queues.urgent.isEmpty() || !queues.normal.isEmpty() || deck.status() != Deck::STATUS_WAIT_QUEUE)
        return;
    PLAYER_LOG.warn("No more songs in queuelist ... STOP PLAYING ...");
    // What comes of each ask is taken at once.
    if (host.isFallbackOn()) {
        deck.awaitsMore = true;
        host.secoursModeReload();
    }
    if (!host.isTimeInOpenHour())
        return;
    // The fallback ask above does not rule this one out: in opening hours both may be made in one
    // call.
    if (const auto playlist = host.heldPlaylist(); playlist && playlist->total_duration > SHORT_PLAYLIST) {
        deck.awaitsMore = true;
        host.renewPlaylist(playlist->page_ruzizi);
    }
}

} // namespace tessarune
