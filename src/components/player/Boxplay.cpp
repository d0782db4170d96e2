/*
 * Plays entries from three queues on one deck: urgent-immediate first, then urgent, then normal. A
 * repeating timer, or takeSoon_ when there is no reason to wait, calls takeNextEntry, which acts
 * while the deck has the status STATUS_WAIT_QUEUE. loadSound then puts the entry on the deck and
 * play opens its channel and starts the watchdog. Code that wants the next entry sets that waiting
 * status and does not load anything itself. Sounds, channels and position live in deck_, which the
 * watchdog is given too.
 */
#include "components/player/Boxplay.h"

#include "components/player/PlayerHost.h"
#include "components/player/PlayerLog.h"
#include "components/player/SoundAddress.h"
#include "events/RadioEvents.h"
#include "models/QueueItem.h"
#include "platform/alerts/Alerts.h"
#include "platform/audio/Sound.h"

#include <cmath>

namespace tessarune {

constexpr Milliseconds QUEUE_TICK = 1s;
/// With less than this left, playing a sound means playing it again.
constexpr Milliseconds MIN_REMAINING = 500ms;

// Members are built in the order of their declaration, so deck_ and queues_ must stay declared
// ahead of watchdog_, which receives them.
Boxplay::Boxplay(Clock& clock, SoundCard& card, Alerts& alerts, EventDispatcher& bus, PlayerHost& host)
    : card_(card), alerts_(alerts), bus_(bus), host_(host),
      deck_([this](bool playing) { emit isPlayingChanged(playing); }),
      watchdog_(clock, deck_, queues_, bus, *this, host, [this] { takeSoon(); }),
      queueTimer_(clock, [this] { takeNextEntry(); }), takeSoon_(clock, [this] {
          takeNextEntry();
          // A load given up on with nothing after it ends the hour's music as the end of its last track does.
          askForMoreWhenDry(deck_, queues_, host_);
      }) {
    queueTimer_.startRepeating(QUEUE_TICK);
}

void Boxplay::queueAddEnd(const Entries& entries) {
    queues_.normal.addEnd(entries);
    takeSoonIfAwaited();
}

void Boxplay::queueUrgentAddEnd(const Entries& entries) {
    queues_.urgent.addEnd(entries);
    takeSoonIfAwaited();
}

void Boxplay::queueUrgentAddTop(const Entries& entries) {
    queues_.urgent.addTop(entries);
    takeSoonIfAwaited();
}

void Boxplay::queueUrgentImmediateAddTop(const Entries& entries) {
    queues_.urgentImmediate.addTop(entries);
    takeSoonIfAwaited();
}

void Boxplay::takeSoon() {
    // The zero delay lets the caller finish first. takeNextEntry tests the status again when the
    // timer fires, as it may have changed by then.
    if (deck_.status() == Deck::STATUS_WAIT_QUEUE)
        takeSoon_.startOnce(0ms);
}

void Boxplay::takeSoonIfAwaited() {
    // If the deck has not asked for more, the entry is left to the regular tick, up to a second
    // later.
    if (deck_.awaitsMore)
        takeSoon();
}

void Boxplay::takeNextEntry() {
    const auto takeFrom = [this](PlayQueue& queue, Deck::PlayType playType, const char* report) {
        // Tested anew for each queue: a successful load ends the waiting, so the lower queues are
        // left alone. If the entry cannot start and the deck waits again, the next queue is tried
        // in the same pass, which thus takes at most one entry from each.
        if (deck_.status() != Deck::STATUS_WAIT_QUEUE || queue.isEmpty())
            return;
        const Shared<QueueItem> entry = queue.takeFirst();
        PLAYER_LOG.info(report + entry->source);
        loadSound(entry, playType);
    };
    takeFrom(queues_.urgentImmediate, Deck::CURRENT_TYPE_URGENT, "URGENT IMMEDIATE now play ");
    // In fallback mode the hour's tracks wait for the service: tried now, they would fail in turn, in silence.
    if (deck_.status() == Deck::STATUS_WAIT_QUEUE && queues_.urgent.isEmpty() && !queues_.normal.isEmpty() &&
        host_.isFallbackOn())
        host_.secoursModeReload();
    takeFrom(queues_.urgent, Deck::CURRENT_TYPE_URGENT, "URGENT now play ");
    takeFrom(queues_.normal, Deck::CURRENT_TYPE_NORMAL, "now play ");
}

void Boxplay::loadSound(Shared<QueueItem> entry, Deck::PlayType playType) {
    deck_.awaitsMore = false;
    deck_.entry = entry;
    deck_.playType = playType;
    deck_.sound = card_.load(soundAddress(entry->source), entry->hostSuffix);
    listenTo(deck_.sound.get());
    deck_.channel.reset();
    deck_.position = 0ms;
    // Has to be set before play, which would otherwise return early on STATUS_PLAY, or let the new
    // sound go because the previous one is still fading.
    deck_.setStatus(Deck::STATUS_LOAD);
    bus_.dispatch(RadioEvents::PLAYER_LOAD_SOUND, *entry);
    // Reported on loading, before it is known whether a channel can be opened.
    if (entry->CCP_MANDATORY)
        host_.trackPlay(*entry);
    play();
}

void Boxplay::listenTo(const Sound* sound) {
    // A sound that is fading out goes on loading, and reporting, beside the current one.
    connect(sound, &Sound::progressed, this, [=, this] {
        bus_.dispatch(RadioEvents::PLAYER_LOAD_PROGRESS, {sound->bytesLoaded(), sound->bytesTotal()});
    });
    connect(sound, &Sound::tagsArrived, this, [=, this] { announceTags(*sound); });
    connect(sound, &Sound::failed, this, [=, this](const QString& reason) {
        // The failure of a sound that is no longer on the deck must not count against the current
        // entry.
        if (sound != deck_.sound.get())
            return;
        PLAYER_LOG.error("Cannot load " + sound->address() + ": " + reason);
        watchdog_.countFailure("ev_sound_error - count successive freeze:");
    });
}

void Boxplay::announceTags(const Sound& sound) {
    // Tags can arrive after the deck has moved on; announcing them would pair the wrong title with
    // the current track.
    if (&sound != deck_.sound.get())
        return PLAYER_LOG.warn("received old id3 !!! Ignoring it");
    const SoundTags& tags = sound.tags();
    PLAYER_LOG.info(QString("id3 songName:%1 | album:%2 | artist:%3 | genre:%4")
                        .arg(tags.songName, tags.album, tags.artist, tags.genre));
    bus_.dispatch(RadioEvents::PLAYER_ID3, {sound.address(), tags});
}

void Boxplay::play() {
    if (deck_.status() == Deck::STATUS_PLAY)
        return;
    if (isPaused())
        queueUrgentClear();
    // Without a sound, or with one that fades out and is not to come back over its own fade: the next entry follows.
    const bool letGo = deck_.status() != Deck::STATUS_LOAD && !deck_.channel && watchdog_.isFading();
    if (!deck_.sound || letGo)
        return deck_.setStatus(Deck::STATUS_WAIT_QUEUE);
    // A sound of 180 s stopped at 179.6 s has 400 ms left, so it starts over.
    if (deck_.remaining() < MIN_REMAINING)
        deck_.position = 0ms;
    const Sound& sound = *deck_.sound;
    // Data has arrived but no length could be told from it yet: the entry is given up and the deck
    // waits for the next. A sound that has received no bytes at all passes this test.
    if (sound.bytesLoaded() > 0 && sound.length() == 0ms && sound.isBuffering())
        return deck_.setStatus(Deck::STATUS_WAIT_QUEUE);
    // startChannel has already put the deck back to waiting when it returns false.
    if (!startChannel())
        return;
    watchdog_.start();
    // Set before the event goes out, so that listeners asking isPlaying get the new state.
    deck_.setStatus(Deck::STATUS_PLAY);
    bus_.dispatch(RadioEvents::PLAYER_PLAY);
}

// Opens a channel at the deck's position and replaces the one there. The deck must hold both an
// entry and a sound: play checks for the sound, and seek calls this just while an entry loads or
// plays.
bool Boxplay::startChannel() {
    deck_.channel = card_.play(deck_.sound, deck_.position, volumes_.getTypeVolume(*deck_.entry));
    // Without a device every entry fails in turn, once a second: the staff hear of it once, and again only after a
    // channel has played in between.
    if (deck_.channel) {
        alertedNoChannel_ = false;
        return true;
    }
    // The exchange returns the old flag: the first failure finds false and shows the alert, later
    // ones find true and stay silent.
    if (!std::exchange(alertedNoChannel_, true))
        alerts_.show("Erreur d'accès à la carte son.\nMerci de vérifier que le câble audio est bien connecté");
    deck_.setStatus(Deck::STATUS_WAIT_QUEUE);
    return false;
}

void Boxplay::pause() {
    // A second pause must not read the position again. The stopped channel is kept, so the
    // remaining time can still be asked for while paused.
    if (deck_.channel && !isPaused()) {
        deck_.channel->stop();
        deck_.position = deck_.channel->position();
    }
    watchdog_.stop();
    // Set even when nothing plays, which keeps a waiting deck from taking entries until play is
    // called.
    deck_.setStatus(Deck::STATUS_PAUSE);
    bus_.dispatch(RadioEvents::PLAYER_PAUSE);
}

void Boxplay::next() {
    if (isPlaying())
        watchdog_.requestSkip();
}

void Boxplay::seek(double ms) {
    constexpr double FAR_BEYOND_ANY_END = 1e12;
    // NaN and negative values fail the comparison and become 0, and the cap keeps the rounding
    // within 64 bits. For example, 1500.6 becomes 1501 ms.
    deck_.position = Milliseconds(ms > 0 ? std::llround(std::min(ms, FAR_BEYOND_ANY_END)) : 0);
    // Otherwise the position is merely kept, and play starts from it later.
    if (isPlaying())
        startChannel();
}

bool Boxplay::isIdle() const {
    // The fade is tested separately because the deck can already be waiting while the last sound
    // fades out.
    return deck_.status() == Deck::STATUS_WAIT_QUEUE && !watchdog_.isFading() && queues_.areEmpty();
}

double Boxplay::getRemainTimeMS() const {
    return deck_.channel ? static_cast<double>(deck_.remaining().count()) : 0;
}

void Boxplay::setVolMp3s(double volume) {
    // Clamping would let NaN through, and since NaN differs from every number it would also be
    // announced as a change.
    if (std::isnan(volume))
        return;
    const double before = std::exchange(volumes_.music, std::clamp(volume, 0.0, 1.0));
    updateCurrentPlayedVolume();
    // Compares the clamped values: going from 1.0 to 1.4 stays at 1.0 and sends no event.
    if (volumes_.music != before)
        bus_.dispatch(RadioEvents::PLAYER_VOLUME_CHANGED);
}

void Boxplay::setVolMessages(double volume) {
    // Stored as given, without the clamping and the event that the music volume has.
    volumes_.messages = volume;
    updateCurrentPlayedVolume();
}

void Boxplay::setVolPubs(double volume) {
    volumes_.pubs = volume;
    updateCurrentPlayedVolume();
}

void Boxplay::updateCurrentPlayedVolume() {
    // The global level goes to the card, so it applies without a channel too; the level by entry
    // type needs one.
    card_.setGlobalLevel(volumes_.globalLevel(host_.masterVolume()));
    if (deck_.channel)
        deck_.channel->setLevel(volumes_.getTypeVolume(*deck_.entry));
}

void Boxplay::setMuted(bool muted) {
    volumes_.muted = muted;
    updateCurrentPlayedVolume();
    bus_.dispatch(RadioEvents::PLAYER_MUTE);
}

void Boxplay::muteMessages() {
    // Toggles without an event on the bus, unlike setMuted, which sends one even if the state
    // stays the same.
    volumes_.messagesMuted = !volumes_.messagesMuted;
    updateCurrentPlayedVolume();
}

void Boxplay::mutePubs() {
    volumes_.pubsMuted = !volumes_.pubsMuted;
    updateCurrentPlayedVolume();
}

} // namespace tessarune
