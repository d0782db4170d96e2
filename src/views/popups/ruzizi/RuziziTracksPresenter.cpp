/*
 * Keeps the track list of one RuZizi in step with the core's events. The constructor subscribes,
 * then asks for the playlist; the answer fills the rows, the total duration and the style counts.
 * A move is applied to the shared record and shown at once, while additions and deletions show
 * after a reload. The selection is an id, so it follows its track through both.
 */
#include "views/popups/ruzizi/RuziziTracksPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "helpers/Tools.h"
#include "models/CCConfig.h"
#include "models/Radio.h"

namespace tessarune {

RuziziTracksPresenter::RuziziTracksPresenter(Presenter* editor, Shared<Radio> rad)
    : TrackListPresenter(editor), rad_(std::move(rad)) {
    listen(RadioEvents::RUZIZI_LOADPLAYLIST_RESULT, &RuziziTracksPresenter::showLoaded);
    listen(RadioEvents::RUZIZI_ADDED_MEDIA, &RuziziTracksPresenter::reloadIfAddedTo);
    listen(RadioEvents::RUZIZI_DELETED_MEDIA, &RuziziTracksPresenter::load);
    listen(RadioEvents::RUZIZI_DELETED, &RuziziTracksPresenter::load);
    listen(RadioEvents::BLACKLIST_UPDATED, &RuziziTracksPresenter::markBlacklisted);
    load();
}

int RuziziTracksPresenter::selectedIndex() const {
    return Tools::getIndexFromField(entries_, selectedId_, &PlaylistItem::id);
}

void RuziziTracksPresenter::select(int row) {
    if (const Shared<PlaylistItem> entry = entries_.value(row))
        change(selectedId_, entry->id, &RuziziTracksPresenter::selectionChanged);
}

void RuziziTracksPresenter::move(int from, int to) {
    // value() gives null outside the list, which also covers the ends: moveUp() on row 0 asks for
    // move(0, -1), and moveDown() with no selection for move(-1, 0); both stop here.
    if (!entries_.value(from) || !entries_.value(to))
        return;
    select(from);
    SharedList<PlaylistItem> reordered = entries_;
    reordered.move(from, to);
    rad_->playlist.assign(reordered);
    core().RuziziReorderPlaylist(reordered);
    show(reordered);
    emit trackMoved(to);
}

void RuziziTracksPresenter::remove(int row) {
    if (const Shared<PlaylistItem> entry = entries_.value(row)) {
        // The entry is captured rather than its row, since a reload while the question is open can
        // put another track on that row.
        confirm(qtTrId("ruzizi_delete_mp3_confirm"),
                [this, entry] { core().RuziziDelMp3(entry->rad_id, entry->id, entry->media->id); });
    }
}

void RuziziTracksPresenter::load() {
    core().RuziziLoadPlaylist(rad_);
}

void RuziziTracksPresenter::showLoaded(const Shared<Radio>& loaded) {
    // Any other is the late answer to an editor that has closed.
    if (loaded != rad_)
        return;
    show(rad_->playlist.items());
    // The loaded flag, the duration and the styles share one signal, so all three are set before
    // it goes out.
    loaded_ = true;
    duration_ = Tools::formatDuration(rad_->getDuration_sec());
    styles_ = rad_->getStylesCount();
    emit summaryChanged();
}

void RuziziTracksPresenter::reloadIfAddedTo(const Record& addition) {
    const auto isEdited = [this](const Value& radio) { return radio["id"].toInt() == rad_->id; };
    if (std::ranges::any_of(addition["radios"].toList(), isEdited))
        load();
}

void RuziziTracksPresenter::markBlacklisted(const Shared<CCBlacklistItem>& sent) {
    const auto holdsIt = [&](const PlaylistItem& entry) { return entry.media && entry.media->id == sent->med_id; };
    if (const Shared<PlaylistItem> entry = rad_->playlist.find(holdsIt)) {
        entry->media->blacklist = sent->id != 1; // A removal is sent with the id 1.
        rad_->playlist.refresh();
    }
}

void RuziziTracksPresenter::show(const SharedList<PlaylistItem>& entries) {
    // Set before the signal below, since selectedIndex() searches entries_ for the id.
    entries_ = entries;
    showEntries(entries);
    emit selectionChanged();
}

} // namespace tessarune
