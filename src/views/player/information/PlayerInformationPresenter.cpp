/*
 * Gathers what the core, the player and the track presenter report into the properties of the
 * now-playing panel. The status flags are read live whenever QML asks, so their events need only
 * send the signal; the mode and the offers are stored, and worked out again on their events. The
 * constructor subscribes first and then runs the same updates by hand, so a panel built in
 * mid-play starts with the present state.
 */
#include "views/player/information/PlayerInformationPresenter.h"

#include "components/player/Boxplay.h"
#include "controllers/Engine.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"
#include "platform/Platform.h"
#include "platform/runtime/Runtime.h"
#include "platform/stores/Stores.h"
#include "views/base/HelpLink.h"
#include "views/base/WindowStack.h"
#include "views/player/Beat.h"
#include "views/popups/remote/PopQRCodePresenter.h"
#include "views/popups/settings/PopUpParamsPresenter.h"

namespace tessarune {
namespace {

constexpr char START_MODE_STORE[] = "TessaruneStartMode";
constexpr char START_MODE[] = "startmode";
/// The toggle shows its other face before the window goes.
constexpr Milliseconds ONE_FRAME = 17ms;

} // namespace

// Any stored start mode other than "mini" counts as normal.
PlayerInformationPresenter::PlayerInformationPresenter(Presenter* screen)
    : Presenter(screen), mini_(platform().stores.open(START_MODE_STORE).value(START_MODE).toText() == "mini"),
      minimiser_(clock(), [this] { platform().runtime.minimise(); }) {
    using namespace RadioEvents;
    listen(PLAYLIST_STARTED, &PlayerInformationPresenter::showMode);
    // The captions were translated when the mode was described, so the same playlist is described
    // again in the new language.
    listen(LANGUE_CHANGED, [this] { showMode(playlist_); });
    // The beat is a whole number: positions from 1000 to 1199 ms all give 5, and 1200 gives 6.
    listen(PLAYER_POSITION, [this](double ms) { change(beat_, beatOf(ms), &PlayerInformationPresenter::beatChanged); });
    for (const EventName<> event : {CONFIG_LOADED, LOAD_ALL_PLAYER_CONFIG_RESULT, PLAYER_SECOURS_MODE_CHANGE})
        listen(event, &PlayerInformationPresenter::updateOffers);
    for (const EventName<> event : {PLAYER_PAUSE, IS_SHOP_OPEN_CHANGED, PLAYER_SECOURS_MODE_CHANGE})
        listen(event, &PlayerInformationPresenter::statusChanged);
    connect(&player(), &Boxplay::isPlayingChanged, this, &PlayerInformationPresenter::statusChanged);
    connect(&track_, &PlayingTrackPresenter::changed, this, [this] { mp3_image_source = track_.cover(); });

    // The track presenter may have picked up a running track in its own constructor, before the
    // connection above existed, so its cover is fetched once here.
    mp3_image_source = track_.cover();
    showMode(core().playlistActual);
    updateOffers();
}

bool PlayerInformationPresenter::isPlaying() const {
    return player().isPlaying();
}

bool PlayerInformationPresenter::isPaused() const {
    return player().isPaused();
}

bool PlayerInformationPresenter::isClosed() const {
    // Music that plays while the shop is shut keeps the panel from showing as closed.
    return !core().shopIsOpen() && !isPlaying();
}

bool PlayerInformationPresenter::isFallback() const {
    return core().isSecoursMode;
}

void PlayerInformationPresenter::showMode(const Shared<ServerPlaylistItem>& playlist) {
    // A null playlist or an unknown play type changes nothing, so `playlist_` and `mode_` keep
    // matching each other.
    if (const auto mode = playlist ? describeMode(*playlist, core(), engine().pictures()) : std::nullopt) {
        playlist_ = playlist;
        change(mode_, *mode, &PlayerInformationPresenter::modeChanged);
    }
}

void PlayerInformationPresenter::updateOffers() {
    // Fallback mode withdraws editing whatever the rights say, which is why a change of that mode
    // also leads here.
    mayEdit_ = core().adminParams->has(AdminParamsItem::basic_params_en) && !isFallback();
    offersQrCode_ = core().cconfig && core().cconfig->qrcode_en;
    emit offersChanged();
}

void PlayerInformationPresenter::openSettings() {
    if (core().cconfig)
        windows().open<PopUpParamsPresenter>();
}

void PlayerInformationPresenter::openQrCode() {
    if (core().cconfig)
        windows().open<PopQRCodePresenter>();
}

void PlayerInformationPresenter::openHelp() {
    // Unqualified, the name would find this method and not the free function.
    tessarune::openHelp(platform());
}

void PlayerInformationPresenter::toggleStartMode() {
    change(mini_, !mini_, &PlayerInformationPresenter::miniChanged);
    platform().stores.open(START_MODE_STORE).set(START_MODE, mini_ ? "mini" : "normal");
    if (mini_)
        minimiser_.startOnce(ONE_FRAME);
}

} // namespace tessarune
