/*
 * Ties a transport bar to the player. The buttons call the player directly, and what the bar shows
 * comes back through the events and the signal subscribed to in the constructor. Progress runs in
 * two stages: the latest played position is recorded even while the bar is hidden, and
 * showProgress() turns it into the published text, length, position and loaded end. The hidden
 * state stops that second stage altogether, while a held thumb or a touched bar stops only length
 * and position.
 */
#include "views/player/transport/PlayerControlPresenter.h"

#include "components/player/Boxplay.h"
#include "controllers/Engine.h"
#include "controllers/MQTTControl.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "helpers/Tools.h"
#include "models/CCConfig.h"
#include "platform/audio/Sound.h"
#include "platform/console/LogChannel.h"
#include "views/base/WindowStack.h"
#include "views/player/Beat.h"
#include "views/player/transport/PopVolumesPresenter.h"

#include <cmath>

namespace tessarune {
namespace {

constexpr LogChannel LOG("PlayerControl");

} // namespace

PlayerControlPresenter::PlayerControlPresenter(Presenter* screen)
    : Presenter(screen), offersPlay_(!player().isPlaying()) {
    using namespace RadioEvents;
    // These events tell changes only, so the constructor reads the starting state from the player
    // itself.
    listen(PLAYER_PLAY, [this] { change(offersPlay_, false, &PlayerControlPresenter::offersPlayChanged); });
    listen(PLAYER_PAUSE, [this] { change(offersPlay_, true, &PlayerControlPresenter::offersPlayChanged); });
    listen(PLAYER_MUTE, &PlayerControlPresenter::mutedChanged);
    listen(PLAYER_LOAD_SOUND, [this] { playedSeconds_ = 0; });
    listen(PLAYER_POSITION, &PlayerControlPresenter::followPosition);
    listen(PLAYER_LOAD_PROGRESS, &PlayerControlPresenter::showProgress);
    // If the player is already playing again when a track completes, the times stay; otherwise the
    // text turns to "-" until the next position arrives.
    listen(PLAYER_SOUND_COMPLETE, [this] {
        trackIsOver_ = !player().isPlaying();
        showProgress();
    });
    listen(PLAYER_VOLUME_CHANGED, [this] {
        LOG.info("ev_player_volume_changed : " + QString::number(volume()));
        emit volumeChanged();
    });
    listen(PLAYER_SECOURS_MODE_CHANGE, &PlayerControlPresenter::mayMixChanged);
    connect(&player(), &Boxplay::isPlayingChanged, this, &PlayerControlPresenter::maySkipChanged);
}

// The buttons

bool PlayerControlPresenter::maySkip() const {
    return player().isPlaying();
}

void PlayerControlPresenter::previous() {
    player().previous();
    // A paused player tells no position.
    if (player().isPaused())
        followPosition(0);
}

void PlayerControlPresenter::play() {
    player().play();
}

void PlayerControlPresenter::pause() {
    player().pause();
}

void PlayerControlPresenter::next() {
    player().next();
}

// The position

void PlayerControlPresenter::holdThumb(bool held) {
    scrubBarMouseCaptured_ = held;
    // Only a player that was playing is paused and remembered, so letting go never starts music
    // that was already paused. The exchange clears the memory, so a second release does nothing.
    if (held && player().isPlaying()) {
        player().pause();
        wasPlayingBeforeSeeking_ = true;
    } else if (!held && std::exchange(wasPlayingBeforeSeeking_, false)) {
        player().play();
    }
}

void PlayerControlPresenter::seek(double seconds) {
    // The player takes milliseconds: 12.5 seconds are sent as 12500.
    player().seek(seconds * 1000);
    playedSeconds_ = seconds;
    // Published here directly, because showProgress() leaves the position alone while the thumb is
    // held or the bar is touched.
    change(position_, seconds, &PlayerControlPresenter::positionChanged);
    showProgress();
}

void PlayerControlPresenter::setShown(bool shown) {
    // The played position is kept up to date while hidden, so a bar that is shown again catches up
    // at once.
    shown_ = shown;
    showProgress();
}

void PlayerControlPresenter::followPosition(double ms) {
    // By beats, which the level meter keeps as well.
    playedSeconds_ = beatOf(ms) * BEAT_MS / 1000;
    // A position means that a track is under way, so the text leaves "-" and shows times again.
    trackIsOver_ = false;
    showProgress();
}

void PlayerControlPresenter::showProgress() {
    const Shared<const Sound> sound = player().currentSound();
    if (!sound || !shown_)
        return;
    const double length = std::chrono::duration<double>(sound->length()).count();
    // The text follows the played position even during a drag, unlike the length and position
    // below.
    change(positionText_,
           trackIsOver_ ? "-" : Tools::formatDuration(playedSeconds_) + '/' + Tools::formatDuration(length),
           &PlayerControlPresenter::positionTextChanged);
    if (!scrubBarMouseCaptured_ && !scrubBarChanging_) {
        change(length_, length, &PlayerControlPresenter::lengthChanged);
        change(position_, playedSeconds_, &PlayerControlPresenter::positionChanged);
    }
    // An unknown total of 0 gives 0 instead of a division by zero.
    const double loaded = sound->bytesTotal() > 0 ? double(sound->bytesLoaded()) / double(sound->bytesTotal()) : 0;
    // The end is in seconds on the bar's scale: half of the bytes of a 200 second track give 100.
    change(loadedEnd_, loaded * length_, &PlayerControlPresenter::loadedEndChanged);
}

// The volume

bool PlayerControlPresenter::isMuted() const {
    return player().isMuted();
}

void PlayerControlPresenter::mute() {
    player().mute();
}

double PlayerControlPresenter::volume() const {
    return player().volMp3s();
}

void PlayerControlPresenter::setVolume(double volume) {
    player().setVolMp3s(volume);
    core().updateMasterVolume();
}

void PlayerControlPresenter::saveVolume(double volume) {
    player().setVolMp3s(volume);
    const Shared<CCConfig> account = core().cconfig;
    // In either case the level still applies to the player, but it is neither stored nor
    // published.
    if (core().isSecoursMode || !account)
        return;
    core().saveConfigVolumes();
    // The message carries the account's three levels as they stand after the store, not the
    // argument.
    engine().remoteControl().publish_volume({{"type", "volume"},
                                             {"vol_mp3", account->vol_mp3},
                                             {"vol_pub", account->vol_pub},
                                             {"vol_msg", account->vol_msg}});
}

bool PlayerControlPresenter::mayMix() const {
    return !core().isSecoursMode;
}

void PlayerControlPresenter::openMixer() {
    windows().open<PopVolumesPresenter>();
}

} // namespace tessarune
