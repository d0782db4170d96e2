/*
 * Keeps the title, artist, cover and shortcuts of the playing track in step with the player's
 * events. A queue entry settles the cover, the rights and the shortcuts; its tags settle the title
 * and artist; a fade-out takes them off the screen. The properties share one signal, so a handler
 * sets all its fields before sending it. `media_` can belong to an earlier entry, and
 * `hasShortcuts_` tells whether the latest one has its own.
 */
#include "views/player/information/PlayingTrackPresenter.h"

#include "components/player/Boxplay.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "helpers/Tools.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"
#include "models/MediaMP3.h"
#include "models/QueueItem.h"
#include "platform/audio/Sound.h"
#include "views/base/WindowStack.h"
#include "views/pictures/PictureAddresses.h"
#include "views/popups/ambiance/PopAmbianceAddPresenter.h"
#include "views/popups/ruzizi/PopRuziziSelectPresenter.h"

#include <QRegularExpression>

namespace tessarune {
namespace {

bool startsWithHash(const QString& fileName) {
    // Only the start is tied, so an extension or more text may follow the 32 digits.
    static const QRegularExpression HASH("^[0-9a-fA-F]{32}");
    return HASH.match(fileName).hasMatch();
}

} // namespace

PlayingTrackPresenter::PlayingTrackPresenter(Presenter* panel) : Presenter(panel) {
    listen(RadioEvents::PLAYER_LOAD_SOUND, &PlayingTrackPresenter::showEntry);
    listen(RadioEvents::PLAYER_ID3, &PlayingTrackPresenter::showTags);
    listen(RadioEvents::PLAYER_MP3_FADEOUT, &PlayingTrackPresenter::fadeOut);
    listen(RadioEvents::BLACKLIST_UPDATED, &PlayingTrackPresenter::confirmBlacklist);

    // Fallback music, or the remote control, may have started a track before there was a screen to tell.
    if (const Shared<const Sound> sound = player().currentSound(); sound && player().isPlaying()) {
        showEntry(*player().currentQueueItem());
        showTags({sound->address(), sound->tags()});
    }
}

void PlayingTrackPresenter::showEntry(const QueueItem& entry) {
    const QString fileName = Tools::getFileNameFromURL(entry.source);
    // An entry without media still gets a cover if its file name starts with a hash. Otherwise
    // `cover_` keeps the last address.
    if (entry.media || startsWithHash(fileName)) {
        cover_ = coverAddress(core().URL_WEB, fileName);
        coverShown_ = true;
    }
    if (entry.media) {
        media_ = entry.media;
        allowed_ = !media_->blacklist;
    }
    // Taken from the entry, since `media_` may be left over from an earlier one.
    hasShortcuts_ = entry.media != nullptr;
    mayAddToRuzizi_ = core().adminParams->has(AdminParamsItem::mode_basic_ruzizi_en);
    mayMakeAmbiance_ = core().adminParams->has(AdminParamsItem::mode_basic_amb_en);
    emit changed();
}

void PlayingTrackPresenter::showTags(const Id3Notice& notice) {
    title_ = Tools::firstUpper(notice.tags.songName);
    artist_ = notice.tags.artist;
    // Without a song name in the tags, the label of the queue entry serves; with no entry either,
    // the file name from the address does.
    if (title_.isEmpty()) {
        const Shared<QueueItem> entry = player().currentQueueItem();
        title_ = entry ? QString(entry->label) : Tools::getFileNameFromURL(notice.url);
    }
    emit changed();
}

// `cover_` is left alone: the information panel copies it on each change for the standby screen,
// which would otherwise lose its picture between tracks.
void PlayingTrackPresenter::fadeOut() {
    title_.clear();
    artist_.clear();
    coverShown_ = false;
    hasShortcuts_ = false;
    emit changed();
}

void PlayingTrackPresenter::toggleBlacklist() {
    if (!media_ || !core().cconfig)
        return;
    // The new state is shown before the account is given the change; `confirmBlacklist` may set
    // the flag again when the update is announced.
    allowed_ = !allowed_;
    media_->blacklist = !allowed_;
    emit changed();
    core().cconfig->setBlacklistFor(media_->id, media_->blacklist);
}

void PlayingTrackPresenter::confirmBlacklist(const Shared<CCBlacklistItem>& change) {
    constexpr int REMOVAL = 1;
    // News of other tracks is ignored, since the blacklist can change for a track that is not the
    // one held here.
    if (media_ && change->med_id == media_->id) {
        allowed_ = change->id == REMOVAL;
        emit changed();
    }
}

void PlayingTrackPresenter::addToRuzizi() {
    windows().open<PopRuziziSelectPresenter>(media_);
}

void PlayingTrackPresenter::makeAmbiance() {
    if (media_)
        windows().open<PopAmbianceAddPresenter>(*media_);
}

} // namespace tessarune
