/*
 * Backs the left menu: lists of ruzizis, ambiances and grids drawn from the core, flags for what
 * the rights allow, and the logo. Search events narrow the lists and save events refresh them,
 * while `configure` renews the flags and the logo. Editing a row looks its item up in the list and
 * hands it to the core, whereas the add actions open their window directly. The logo starts with
 * the shop's own file and can fall back to the one named in the account.
 */
#include "views/player/menu/LeftMenuPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "helpers/Tools.h"
#include "models/AdminParamsItem.h"
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/Radio.h"
#include "platform/Platform.h"
#include "platform/http/Address.h"
#include "platform/runtime/Runtime.h"
#include "views/base/NameSearch.h"
#include "views/base/WindowStack.h"
#include "views/pictures/PictureAddresses.h"
#include "views/pictures/PictureLoader.h"
#include "views/popups/ambiance/PopAmbianceAddPresenter.h"
#include "views/popups/grid/PopGridAddPresenter.h"
#include "views/popups/ruzizi/PopRuziziAddPlaylistPresenter.h"

namespace tessarune {

LeftMenuPresenter::LeftMenuPresenter(Presenter* screen)
    : Presenter(screen), ruzizis_{{"name", [](const Radio& ruzizi) { return displayLabel(ruzizi.name); }}},
      ambiances_{{"name", &AmbianceItem::label}},
      grids_{{"name", [](const CCModelGroupeItem& grid) { return displayLabel(grid.label); }},
             {"firstDay", [](const CCModelGroupeItem& grid) { return Tools::date2String(grid.d1); }},
             {"lastDay", [](const CCModelGroupeItem& grid) { return Tools::date2String(grid.d2); }}} {
    using namespace RadioEvents;
    ruzizis_.follow(core().listRuZizis);
    ambiances_.follow(core().listAmbiances);
    grids_.follow(core().cc_models->lstModelsGroupes);

    listen(CONFIG_LOADED, &LeftMenuPresenter::configure);
    listen(PERSO_LOGO_CHANGED, &LeftMenuPresenter::reloadLogo);
    listen(PLAYER_SECOURS_MODE_CHANGE, &LeftMenuPresenter::fallbackChanged);
    listen(FIND_PLAYABLE_ITEM, &LeftMenuPresenter::narrow);
    listen(RUZIZI_SAVED, [this] { ruzizis_.refresh(); });
    listen(AMBIANCE_SAVED, [this] { ambiances_.refresh(); });
    listen(CC_MODEL_GROUP_SAVED, [this] { grids_.refresh(); });
    // Ruzizi and grid names pass through `displayLabel`, and grid dates through `date2String`, so
    // these lists are worked out again. Ambiance labels are shown as stored and need no refresh.
    listen(LANGUE_CHANGED, [this] {
        ruzizis_.refresh();
        grids_.refresh();
    });
    connect(&core().showAskUpdate, &ObservableFlag::changed, this, &LeftMenuPresenter::updateAvailableChanged);
    // The configuration may have been loaded before this menu existed, so its event cannot be
    // relied on for the first state.
    configure();
}

bool LeftMenuPresenter::isFallback() const {
    return core().isSecoursMode;
}

bool LeftMenuPresenter::isUpdateAvailable() const {
    return core().showAskUpdate;
}

void LeftMenuPresenter::configure() {
    using enum AdminParamsItem::Right;
    const AdminParamsItem& rights = *core().adminParams;
    mayFind_ = rights.has(recherche_en);
    hasRuzizis_ = rights.has(mode_basic_ruzizi_en);
    hasAmbiances_ = rights.has(mode_basic_amb_en);
    hasGrids_ = rights.has(mode_grid_en);
    hasAnnouncements_ = rights.has(msg_annonces_en);
    hasMessages_ = rights.has(msg_fix_en);
    hasVolumes_ = rights.has(vol_manager_en);
    emit rightsChanged();
    reloadLogo();
}

void LeftMenuPresenter::narrow(const QString& text) {
    // Each filter captures its own copy of the search, because a list can apply its filter again
    // after this call has ended, for instance on a refresh.
    const NameSearch search(text);
    ruzizis_.setFilter([search](const Radio& ruzizi) { return search.keeps(ruzizi.name); });
    ambiances_.setFilter([search](const AmbianceItem& ambiance) { return search.keeps(ambiance.label); });
    grids_.setFilter([search](const CCModelGroupeItem& grid) { return search.keeps(grid.label); });
}

void LeftMenuPresenter::toggle(const QString& section) {
    // One value holds the open section, so opening one closes another: from "a", `toggle("b")`
    // gives "b", and a second `toggle("b")` gives "normal".
    change(state_, section == state_ ? "normal" : section, &LeftMenuPresenter::stateChanged);
}

// The editors

void LeftMenuPresenter::editRuzizi(int row) {
    if (const Shared<Radio> ruzizi = ruzizis_.at(row))
        core().RuZiziEdit(ruzizi);
}

void LeftMenuPresenter::editAmbiance(int row) {
    const Shared<AmbianceItem> ambiance = ambiances_.at(row);
    if (!ambiance)
        return;
    // An ambiance with a media id goes to the core with the touch point; one whose id is 0 goes
    // without it.
    if (ambiance->from_med_id != 0)
        core().AmbianceEditMini(windows().touchPoint(), ambiance);
    else
        core().AmbianceEdit(ambiance);
}

void LeftMenuPresenter::editGrid(int row) {
    if (const Shared<CCModelGroupeItem> grid = grids_.at(row))
        core().GridEdit(grid);
}

void LeftMenuPresenter::addRuzizi() {
    windows().open<PopRuziziAddPlaylistPresenter>();
}

void LeftMenuPresenter::addAmbiance() {
    windows().open<PopAmbianceAddPresenter>();
}

void LeftMenuPresenter::addGrid() {
    windows().open<PopGridAddPresenter>();
}

void LeftMenuPresenter::editAnnouncements() {
    core().communicationsEdit(1);
}

void LeftMenuPresenter::editMessages() {
    core().communicationsEdit(2);
}

void LeftMenuPresenter::showCalendar() {
    core().calendarEdit();
}

void LeftMenuPresenter::editVolumes() {
    core().volumesEdit(nullptr);
}

void LeftMenuPresenter::findMusic() {
    core().viewFindMP3();
}

void LeftMenuPresenter::update() {
    Runtime& runtime = platform().runtime;
    if (!runtime.osName().contains("Linux")) {
        // Set before the event goes out, so that its listeners already find the user's consent.
        core().userAskUpdate = true;
        core().dispatch(RadioEvents::DO_UPDATE);
    } else if (isWebUrl(urlOfAddress(core().updateDownloadFileURL))) {
        // On Linux the download is left to the system, and only for a web address; with any other,
        // nothing happens.
        runtime.openAddress(core().updateDownloadFileURL);
    }
}

// The logo

QString LeftMenuPresenter::ownLogo() const {
    // Reads the account without a check, so callers must make sure that there is one, as both do
    // before calling.
    return shopLogosAddress(core().URL_WEB, core().cconfig->id) + "perso_logo.jpg";
}

void LeftMenuPresenter::reloadLogo() {
    if (!core().cconfig)
        return;
    // The address stays the same when the picture behind it changes, so the kept copy has to go
    // before the address is set again, or the old logo would come back.
    context().pictures.forget(ownLogo());
    // Passing through an empty address makes the next line a real change; setting the same address
    // over itself would give the view nothing to reload.
    change(logo_, {}, &LeftMenuPresenter::logoChanged);
    change(logo_, ownLogo(), &LeftMenuPresenter::logoChanged);
}

void LeftMenuPresenter::logoFailed(int httpStatus) {
    const Shared<CCConfig> account = core().cconfig;
    // Only a 404 shows that the shop has no file of its own; a status of 0, when no server
    // answered, leaves the address as it is. Comparing with `ownLogo()` ignores failures of the
    // fallback, so it is not tried over and over. An account logo "shop.png" gives `URL_WEB`
    // followed by "medias/logos/shop.png".
    if (httpStatus == 404 && account && logo_ == ownLogo() && !account->logo.isEmpty())
        change(logo_, core().URL_WEB + "medias/logos/" + account->logo, &LeftMenuPresenter::logoChanged);
}

} // namespace tessarune
