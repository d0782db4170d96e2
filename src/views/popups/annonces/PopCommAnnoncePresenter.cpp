/*
 * Lists the announcement slots of the core, sends changes to them back through it, and runs the
 * panel that shows which files of a folder may play. Opening a folder marks its slot and files a
 * request under a caller object of its own; showFolder matches the answer by that caller, copies
 * the files into the slot and closes the other panels that are not awaiting theirs. The slot's
 * has_bl and has_bl_dp keep the panel state, while open_ names the slot whose files are in files_.
 */
#include "views/popups/annonces/PopCommAnnoncePresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"
#include "models/Radio.h"
#include "views/base/WindowStack.h"
#include "views/popups/annonces/PopPubsPeriodsEditPresenter.h"
#include "views/popups/annonces/SlotNames.h"
#include "views/popups/recordings/Prelistening.h"
#include "views/popups/recordings/UploadPresenter.h"

namespace tessarune {
namespace {

constexpr int PANEL_CLOSED = 0, PANEL_OPEN = 1;

bool isFolder(const CCPubItem& slot) {
    return slot.type == PlaylistItem::PL_DIR;
}

} // namespace

PopCommAnnoncePresenter::PopCommAnnoncePresenter(Presenter* window)
    : Presenter(window),
      rows_{{"name", &slotName},
            {"nameColor", [](const CCPubItem& slot) { return slotNameColor(slot); }},
            {"category", &slotCategory},
            {"isFolder", &isFolder},
            {"mayPlay", [](const CCPubItem& slot) { return !isFolder(slot) && slot.type != PlaylistItem::PL_SQL; }},
            {"isOwn", &isOwnUpload},
            {"playing", &CCPubItem::enabled},
            {"plays", &CCPubItem::nbr},
            {"mandatory", &CCPubItem::mandatory},
            {"panelOpen", [this](const CCPubItem& slot) { return slot.has_bl == PANEL_OPEN && open_.get() == &slot; }}},
      files_{{"label", &MediaMP3::label}, {"plays", [](const MediaMP3& file) { return !file.blacklist; }}} {
    using namespace RadioEvents;

    listen(LOAD_ALL_PLAYER_CONFIG_RESULT, &PopCommAnnoncePresenter::setDatas);
    listen(MEDIAS_FOR_BL_LOADED, &PopCommAnnoncePresenter::showFolder);
    listen(LANGUE_CHANGED, [this] { rows_.refresh(); });
    // A list that never comes is no longer awaited: the next press on its folder closes the panel.
    connect(&core(), &RadioCore::commandsEnded, this, [this](const QObject* caller) { asked_.erase(caller); });
    setDatas();
}

bool PopCommAnnoncePresenter::loaded() const {
    return core().cc_pubs != nullptr;
}

bool PopCommAnnoncePresenter::mayEdit() const {
    return core().adminParams && core().adminParams->has(AdminParamsItem::msg_annonces_en);
}

bool PopCommAnnoncePresenter::mayUpload() const {
    return core().adminParams && core().adminParams->has(AdminParamsItem::upload_mp3_en);
}

void PopCommAnnoncePresenter::setDatas() {
    open_ = nullptr;
    files_.setItems({});
    if (const auto pubs = core().cc_pubs) {
        for (const auto& slot : pubs->list) {
            // A slot marked open but without files keeps its mark, since its list may still be on
            // its way. Of several that have files, the first gets the panel.
            if (slot->has_bl != PANEL_OPEN)
                slot->has_bl = PANEL_CLOSED;
            else if (!slot->has_bl_dp.isEmpty() && !open_)
                show(slot);
        }
        rows_.follow(pubs->list);
    }
    // loaded, mayEdit and mayUpload read the core on demand and share this signal, so it is sent
    // even when there are no slots to show.
    emit rightsChanged();
}

void PopCommAnnoncePresenter::setEnabled(int row, bool enabled) {
    if (const auto slot = rows_.at(row)) {
        slot->enabled = enabled;
        send(slot);
    }
}

void PopCommAnnoncePresenter::setPlaysPerHour(int row, int plays) {
    if (const auto slot = rows_.at(row)) {
        slot->nbr = std::max(plays, 0);
        send(slot);
    }
}

void PopCommAnnoncePresenter::send(const Shared<CCPubItem>& slot) {
    rows_.refresh(rows_.indexOf(slot));
    core().AnnonceUpdateNbr(slot);
}

void PopCommAnnoncePresenter::prelisten(int row) {
    if (const auto slot = rows_.at(row); slot && slot->mediaMP3)
        play(*slot->mediaMP3);
}

void PopCommAnnoncePresenter::prelistenFile(int file) {
    if (const auto media = files_.at(file))
        play(*media);
}

void PopCommAnnoncePresenter::play(const MediaMP3& media) {
    core().playMedia(prelistening(media, "pub"));
}

void PopCommAnnoncePresenter::remove(int row) {
    // The question holds the slot and not its row number, so rows that move before the answer do
    // not change what is deleted.
    if (const auto slot = rows_.at(row); slot && isOwnUpload(*slot))
        confirm(qtTrId("comm_del_pub_client"), [this, slot] { core().AnnonceClientDelete(slot); });
}

void PopCommAnnoncePresenter::editPeriods(int row) {
    if (const auto slot = rows_.at(row))
        windows().open<PopPubsPeriodsEditPresenter>(slot);
}

void PopCommAnnoncePresenter::toggleFolder(int row) {
    const auto slot = rows_.at(row);
    if (!slot)
        return;
    if (slot->has_bl == PANEL_OPEN) {
        // This also calls off a folder still being loaded: its answer will find the slot closed
        // and show no files.
        close(*slot);
        rows_.refresh(row);
        return;
    }
    // The slot is marked and the request recorded before it goes out, as showFolder needs both.
    // The fresh object keeps requests apart, even two for the same slot.
    slot->has_bl = PANEL_OPEN;
    auto caller = std::make_unique<QObject>();
    const QObject* asking = caller.get();
    asked_[asking] = {std::move(caller), slot};
    core().loadMediasBlackList(slot, asking);
}

void PopCommAnnoncePresenter::close(CCPubItem& slot) {
    slot.has_bl = PANEL_CLOSED;
    slot.has_bl_dp.clear();
    if (open_.get() == &slot) {
        open_ = nullptr;
        files_.setItems({});
    }
}

void PopCommAnnoncePresenter::showFolder(const SharedList<MediaMP3>&, const QObject* caller) {
    const auto request = asked_.find(caller);
    // Copied out before the erase, which destroys the entry. It stays null for an answer that this
    // tab did not ask for, and the loop below then closes every panel that is not awaited.
    const Shared<CCPubItem> asker = request == asked_.end() ? nullptr : request->second.second;
    if (request != asked_.end())
        asked_.erase(request);
    if (!core().cc_pubs)
        return;
    for (const auto& slot : core().cc_pubs->list) {
        if (slot != asker && !awaited(slot))
            close(*slot);
    }
    // The panel may have been closed, or the list of slots replaced, while the request was out.
    if (asker && asker->has_bl == PANEL_OPEN && core().cc_pubs->list.contains(asker)) {
        // The slot keeps its own list of the files, so setDatas can show the panel again without
        // another request.
        asker->has_bl_dp.assign(core().cconfig->blacklistFullList.items());
        show(asker);
    }
    rows_.refresh();
}

void PopCommAnnoncePresenter::show(const Shared<CCPubItem>& slot) {
    open_ = slot;
    files_.setItems(slot->has_bl_dp.items());
}

bool PopCommAnnoncePresenter::awaited(const Shared<CCPubItem>& slot) const {
    // A request alone is not enough: a folder closed before its answer came still has its entry in
    // asked_.
    return slot->has_bl == PANEL_OPEN &&
           std::ranges::any_of(asked_, [&slot](const auto& request) { return request.second.second == slot; });
}

void PopCommAnnoncePresenter::setFilePlays(int file, bool plays) {
    if (const auto media = files_.at(file)) {
        media->blacklist = !plays;
        core().cconfig->setBlacklistFor(media->id, !plays);
        files_.refresh(file);
    }
}

void PopCommAnnoncePresenter::upload() {
    windows().open<PopUploadAnnoncePresenter>();
}

} // namespace tessarune
