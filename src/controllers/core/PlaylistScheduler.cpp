/*
 * Keeps a playlist for the current hour and one for the next in the core, and holds further
 * requests back while one is awaited. Requests leave through send; answers come back as an event
 * to file, which decides by hour whether a playlist becomes the current one, waits as pending or
 * is ignored. A playlist that becomes current is announced with GET_PLAYLIST_RESULT, and
 * queueActual reacts by feeding the player's queue. start must run before the first request, or
 * its answer is not filed.
 */
#include "controllers/core/PlaylistScheduler.h"

#include "components/player/Boxplay.h"
#include "controllers/RadioCore.h"
#include "controllers/core/Timetable.h"
#include "events/Commands.h"
#include "events/RadioEvents.h"
#include "helpers/Mysql.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/MediaMP3.h"
#include "models/QueueItem.h"
#include "models/ServerPlaylistItem.h"
#include "models/TimeRules.h"
#include "platform/Platform.h"

namespace tessarune {
namespace {

constexpr int EXCLUSIONS_SENT = 500;
constexpr int WHOLE_HOUR = 3600;
/// How long a request is waited for before another may go.
constexpr Milliseconds PATIENCE = 60s;

// Wraps at midnight: 23 gives 24 % 24 = 0.
int hourAfter(int hour) {
    return (hour + 1) % HOURS_PER_DAY;
}

// A null playlist belongs to no hour, so callers need no check of their own. Only the hour is
// compared, not the date.
bool isOfHour(const Shared<ServerPlaylistItem>& playlist, int hour) {
    return playlist && playlist->hour == hour;
}

QString sizeOf(const ServerPlaylistItem& playlist) {
    return QString("%1 items (%2sec.)").arg(playlist.listPlayableItems.size()).arg(playlist.total_duration);
}

QueueItem queueItemOf(const PlayableItem& entry) {
    return {.label = entry.label,
            .source = entry.url,
            .duration = entry.duration,
            .type = entry.type,
            .artist = entry.artist,
            .media = entry.media,
            .CCP_MANDATORY = entry.CCP_MANDATORY,
            .CCP_ID = entry.CCP_ID};
}

} // namespace

PlaylistScheduler::PlaylistScheduler(const CoreContext& context, Timetable& timetable)
    : core_(context.core), player_(context.player), clock_(context.platform.clock), timetable_(timetable),
      release_(clock_, [this] {
          CORE_LOG.warn("ev_reset_getplaylist()");
          releaseRequest();
      }) {}

void PlaylistScheduler::start() {
    reactions_ += core_.listen(RadioEvents::GET_PLAYLIST_RESULT, this, &PlaylistScheduler::queueActual);
    reactions_ += core_.listen(RadioEvents::GET_PLAYLIST_PENDING_RESULT, this, &PlaylistScheduler::file);
}

void PlaylistScheduler::playCurrentHour(const PlaylistWish& wish) {
    CORE_LOG.debug("getPlaylist - force_model:" + (wish.grid ? wish.grid->label : "-"));
    if (mustWaitForAnswer())
        return;
    if (wish.radioId != 0)
        CORE_LOG.debug(QString("getPlaylist - force_basic_id:%1 %2").arg(wish.radioId).arg(wish.radioKind));

    const QDateTime now = clock_.now();
    const int hour = now.time().hour();
    if (!core_.playlistActual) {
        // At 14:20 this is 3600 - 1200 + 60 = 2460 seconds. Seconds already gone in the minute are
        // not subtracted, so the request reaches 60 to 119 seconds past the hour.
        const int restOfHour = WHOLE_HOUR - now.time().minute() * 60 + 60;
        CORE_LOG.debug(QString("No actual playlist ask server - wanted duration:%1 sec.").arg(restOfHour));
        askForCurrentHour(wish, now, restOfHour);
    } else if (isOfHour(core_.playlistActual, hour)) {
        CORE_LOG.debug("Using actual playlist.");
        // No request is sent: the event makes queueActual add the same playlist to the queue once
        // more.
        core_.dispatch(RadioEvents::GET_PLAYLIST_RESULT);
    } else if (!core_.playlistPending) {
        CORE_LOG.debug(QString("No pending playlist ask server. - wanted duration:%1 sec.").arg(WHOLE_HOUR));
        askForCurrentHour(wish, now, WHOLE_HOUR);
    } else if (isOfHour(core_.playlistPending, hour)) {
        CORE_LOG.debug("using pending playlist");
        // The exchange empties the pending slot before the event goes out, so no listener finds
        // the same playlist in both places.
        makeActual(std::exchange(core_.playlistPending, nullptr));
    } else {
        // Reached when neither playlist is of this hour, for example at 16:00 with one for 14 and
        // a pending one for 15.
        CORE_LOG.warn("ask playlist - default case");
        askForCurrentHour(wish, now, WHOLE_HOUR);
    }
}

bool PlaylistScheduler::mustWaitForAnswer() const {
    if (!isRequestHeld())
        return false;
    const bool mustWait = clock_.elapsed() - lastPrefetch_ <= PATIENCE;
    CORE_LOG.warn(mustWait ? "getPlaylist - CANCELLED because wait for playlist server"
                           : "getPlaylist - wait for playlist server is too long (> 1min) - continue anyway");
    return mustWait;
}

void PlaylistScheduler::askForCurrentHour(const PlaylistWish& wish, const QDateTime& now, int wantedDuration) {
    const CCConfig& account = core_.account();
    // An empty wish sends 0 for both forced ids. The page of a RuZizi playlist that is current
    // wins over the page in the wish.
    send({{"date", Mysql::encDate(now.date())},
          {"hour", now.time().hour()},
          {"ccc_id", account.id},
          {"force_model_id", wish.grid ? wish.grid->id : 0},
          {"force_basic_id", wish.radioId},
          {"force_basic_type", wish.radioKind},
          {"page_ruzizi", ruziziPage().value_or(wish.ruziziPage)},
          {"is_current_hour", 1},
          {"player_mins", now.time().minute()},
          {"activity", account.activity},
          {"exclusion_med_ids", exclusions()},
          {"wanted_duration", wantedDuration}});
}

void PlaylistScheduler::prefetch(const QDateTime& now) {
    const int nextHour = hourAfter(now.time().hour());
    const Milliseconds sinceLast = clock_.elapsed() - lastPrefetch_;
    // Exactly 60 seconds still counts as too soon. lastPrefetch_ starts at minus 24 hours, so the
    // first call is not stopped by this test.
    if (sinceLast <= PATIENCE || isRequestHeld() || isOfHour(core_.playlistPending, nextHour))
        return;

    // Noted before the request goes, so a try that fails counts too and the next prefetch waits
    // its minute.
    lastPrefetch_ = clock_.elapsed();
    CORE_LOG.debug(
        QString("Ask server for pending playlist (h:%1)- last_delta_ask:%2").arg(nextHour).arg(sinceLast.count()));
    const CCConfig& account = core_.account();
    // The date is that of the hour asked for: at 23:40 on the 5th, hour 0 goes with the 6th.
    Record request{{"date", Mysql::encDate(now.addSecs(WHOLE_HOUR).date())},
                   {"hour", nextHour},
                   {"is_current_hour", 0},
                   {"activity", account.activity},
                   {"exclusion_med_ids", exclusions()},
                   {"ccc_id", account.id}};
    if (const std::optional<int> page = ruziziPage())
        request.set("page_ruzizi", *page);
    send(request);
}

void PlaylistScheduler::send(const Record& request) {
    // A timer still running for an earlier request would release this one too early.
    release_.stop();
    // Set before the dispatch, so that a failure reported during it is not ignored by
    // requestFailed.
    request_ = PlaylistRequest::OnItsWay;
    core_.dispatch(Commands::GET_PLAYLIST, request, &core_);
}

void PlaylistScheduler::releaseRequestLater() {
    // Not armed again while it runs, or other calls that keep failing would put it off for ever.
    if (isRequestHeld() && !release_.isActive())
        release_.startOnce(PATIENCE);
}

void PlaylistScheduler::requestFailed() {
    // A late report must not turn None or Released back into Failed, which would hold requests up
    // again.
    if (request_ != PlaylistRequest::OnItsWay)
        return;
    request_ = PlaylistRequest::Failed;
    releaseRequestLater();
}

// A failed request becomes Released rather than None, so request() still tells that the last one
// failed. In the other two states only the timer is stopped.
void PlaylistScheduler::releaseRequest() {
    release_.stop();
    if (request_ == PlaylistRequest::OnItsWay)
        request_ = PlaylistRequest::None;
    else if (request_ == PlaylistRequest::Failed)
        request_ = PlaylistRequest::Released;
}

void PlaylistScheduler::file(const Shared<ServerPlaylistItem>& answer) {
    // Whatever its hour, an answer ends the wait; one without tracks is logged, then filed like
    // the others.
    release_.stop();
    request_ = PlaylistRequest::None;
    if (answer->listPlayableItems.isEmpty())
        CORE_LOG.error("playlist result: server return 0 mp3 !!!");

    // The hour is read when the answer arrives, not when it was asked for: a playlist for 15
    // requested at 14:59 and received at 15:00 replaces the current one for 14 at once.
    const int hour = clock_.now().time().hour();
    // With nothing to play, the answer is taken whatever its hour.
    if (!core_.playlistActual) {
        CORE_LOG.debug("playlist result: feed playlistActual with " + sizeOf(*answer));
        makeActual(answer);
    } else if (!isOfHour(core_.playlistActual, hour) && isOfHour(answer, hour)) {
        CORE_LOG.debug("playlist result: replace playlistActual with " + sizeOf(*answer));
        makeActual(answer);
    } else if (isOfHour(answer, hourAfter(hour))) {
        CORE_LOG.debug(QString("playlist result: feed playlistPending. (hour: %1) with ").arg(answer->hour) +
                       sizeOf(*answer));
        // Replaces a pending playlist that may already be there.
        core_.playlistPending = answer;
    } else if (!core_.playlistPending) {
        // Here and in the last branch the answer is dropped; only the log differs.
        CORE_LOG.warn(QString("playlist result: ignoring playlist for hour %1").arg(answer->hour));
    } else {
        CORE_LOG.warn(QString("playlist result: playlistPending is for %1").arg(core_.playlistPending->hour));
        CORE_LOG.warn("ev_playlist_pending_result feed nobody !!!!!");
    }
}

void PlaylistScheduler::makeActual(Shared<ServerPlaylistItem> playlist) {
    // Stored before the event, because queueActual reads the playlist from the core.
    core_.playlistActual = std::move(playlist);
    core_.dispatch(RadioEvents::GET_PLAYLIST_RESULT);
}

void PlaylistScheduler::queueActual() {
    // A copy: a listener may choose another source, and so drop the core's.
    const Shared<ServerPlaylistItem> playlist = core_.playlistActual;
    if (!playlist)
        return;
    CORE_LOG.debug("startPlaylist");
    timetable_.applyMasterVolume();
    SharedList<QueueItem> entries;
    for (const Shared<PlayableItem>& entry : playlist->listPlayableItems)
        entries.append(std::make_shared<QueueItem>(queueItemOf(*entry)));
    // Added at the end, so tracks that still wait in the normal queue come before these.
    player_.queueAddEnd(entries);
    core_.dispatch(RadioEvents::PLAYLIST_STARTED, playlist);
}

void PlaylistScheduler::countPlay(const QueueItem& advertisement) {
    const QString label = advertisement.media ? advertisement.media->label : advertisement.label;
    CORE_LOG.info(QString("track %1 ").arg(advertisement.CCP_ID) + label);
    core_.dispatch(Commands::PUB_INCREMENT_COUNTER, advertisement);
}

Value PlaylistScheduler::exclusions() const {
    const QList<int> ids = core_.airGetLogMedias(EXCLUSIONS_SENT);
    return ValueList(ids.begin(), ids.end());
}

// Empty without a current playlist or when it is not a RuZizi: askForCurrentHour then uses the
// wish's page, and prefetch leaves the field out.
std::optional<int> PlaylistScheduler::ruziziPage() const {
    const Shared<ServerPlaylistItem>& actual = core_.playlistActual;
    return actual && actual->play_sous_type == "RUZIZI" ? std::optional(actual->page_ruzizi) : std::nullopt;
}

} // namespace tessarune
