/*
 * Presents tracks from plain media lists or playlist entries as uniform rows, and carries out the
 * actions on them. Both sources are wrapped in Track objects, whose columns are computed by the
 * functions given to rows_. The actions go from a row through mediaAt() to the shared media, then
 * on to the player, the picker or the account. Player events update playing_, from which the rows
 * derive their mark.
 */
#include "views/popups/tracks/TrackListPresenter.h"

#include "components/player/Boxplay.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "helpers/Tools.h"
#include "models/CCConfig.h"
#include "models/QueueItem.h"
#include "models/Radio.h"
#include "views/base/WindowStack.h"
#include "views/pictures/PictureAddresses.h"
#include "views/popups/ruzizi/PopRuziziSelectPresenter.h"

namespace tessarune {
namespace {

QString coverOf(const MediaMP3& media, const QString& webServer) {
    // A media without a hash has no cover address, so the row gets an empty one.
    return media.md5.isEmpty() ? QString() : coverAddress(webServer, media.md5);
}

} // namespace

TrackListPresenter::TrackListPresenter(Presenter* owner)
    : Presenter(owner),
      rows_{{"title", [](const Track& track) { return track.media->label; }},
            {"capitalizedTitle", [](const Track& track) { return Tools::firstUpper(track.media->label); }},
            {"artist", [](const Track& track) { return track.media->artist; }},
            {"cover", [this](const Track& track) { return coverOf(*track.media, core().URL_WEB); }},
            {"style", [](const Track& track) { return QString(track.media->style).remove(';'); }},
            {"duration", [](const Track& track) { return Tools::formatDuration(track.media->duration); }},
            {"year", [](const Track& track) { return track.media->year; }},
            {"added", [](const Track& track) { return Tools::date2String(track.added); }},
            {"blacklisted", [](const Track& track) { return track.media->blacklist; }},
            {"playing", [this](const Track& track) {
                 // Both title and artist must match; while playing_ is unset, no row is marked.
                 return playing_ && playing_->first == track.media->label && playing_->second == track.media->artist;
             }}} {
    rows_.setKey(&Track::key);
    // A track loaded before this list existed sends no further event, so its mark is taken from
    // the player's current item; the listener handles later loads.
    if (const Shared<QueueItem> current = player().currentQueueItem())
        markPlaying(*current);
    listen(RadioEvents::PLAYER_LOAD_SOUND, &TrackListPresenter::markPlaying);
}

void TrackListPresenter::showMedias(const SharedList<MediaMP3>& medias) {
    SharedList<Track> tracks;
    // Here the media's own id is the key and the date stays null, as a plain media has no date of
    // addition.
    for (const Shared<MediaMP3>& media : medias)
        tracks.append(std::make_shared<Track>(Track{media->id, media, {}}));
    rows_.setItems(tracks);
}

void TrackListPresenter::showEntries(const SharedList<PlaylistItem>& entries) {
    SharedList<Track> tracks;
    // The entry's id is the key, so two entries of the same media stay distinct rows.
    for (const Shared<PlaylistItem>& entry : entries)
        tracks.append(std::make_shared<Track>(Track{entry->id, entry->media, entry->dt_added}));
    rows_.setItems(tracks);
}

Shared<MediaMP3> TrackListPresenter::mediaAt(int row) const {
    const Shared<Track> track = rows_.at(row);
    // Callers test for null, so playNow(), addToRuzizi() and setBlacklisted() do nothing for a row
    // that does not exist.
    return track ? track->media : nullptr;
}

void TrackListPresenter::playNow(int row) {
    if (const Shared<MediaMP3> media = mediaAt(row)) {
        // The queue item keeps the label and artist unchanged, since markPlaying() takes them from
        // the item and the rows compare them with the media's.
        player().queueUrgentImmediateAddTop({std::make_shared<QueueItem>(QueueItem{.label = media->label,
                                                                                   .source = media->getMediaUrl(),
                                                                                   .duration = media->duration,
                                                                                   .type = QueueItem::TYPE_MP3,
                                                                                   .artist = media->artist,
                                                                                   .media = media})});
    }
}

void TrackListPresenter::addToRuzizi(int row) {
    if (const Shared<MediaMP3> media = mediaAt(row))
        windows().open<PopRuziziSelectPresenter>(media);
}

void TrackListPresenter::setBlacklisted(int row, bool blacklisted) {
    const Shared<MediaMP3> media = mediaAt(row);
    // Checked before anything is changed: without an account configuration the flag could not be
    // passed on, and the row would show a state that the account lacks.
    if (!media || !core().cconfig)
        return;
    // The row reads the flag through the shared media, so it must be set before the refresh. Other
    // holders of the same media object see the new value too.
    media->blacklist = blacklisted;
    rows_.refresh(row);
    core().cconfig->setBlacklistFor(media->id, blacklisted);
}

void TrackListPresenter::markPlaying(const QueueItem& item) {
    // The refresh names no row, because the mark may leave one row and appear on several others.
    playing_.emplace(item.label, item.artist);
    rows_.refresh();
}

} // namespace tessarune
