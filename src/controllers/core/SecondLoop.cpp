/*
 * Runs the programme once for each new second of the wall clock. A one-shot timer is armed again
 * at each wake-up, and wakeUp lets a second through to tick once. Standby and the TIMER_SECOND
 * listeners are served in any state; followProgramme runs only for a logged-in user in the player
 * view whose play mode is allowed. It settles closing before anything that could start music, then
 * handles the change of hour, the pre-fetch and the minute's messages and volume.
 */
#include "controllers/core/SecondLoop.h"

#include "components/player/Boxplay.h"
#include "controllers/RadioCore.h"
#include "controllers/core/PlaylistScheduler.h"
#include "controllers/core/ScheduleRules.h"
#include "controllers/core/SourceRules.h"
#include "controllers/core/Standby.h"
#include "controllers/core/Timetable.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "models/ServerPlaylistItem.h"
#include "platform/Platform.h"

namespace tessarune {
namespace {

/// How far into its second a tick is aimed.
constexpr Milliseconds TICK_MARGIN = 5ms;
/// A track that has this long to go is not cut for the time signal.
constexpr double TIME_SIGNAL_LIMIT_MS = 120'000;

} // namespace

// The timer is built from the member clock_, so timer_ must stay declared after it.
SecondLoop::SecondLoop(const CoreContext& context, Standby& standby, Timetable& timetable, PlaylistScheduler& playlists)
    : core_(context.core), player_(context.player), clock_(context.platform.clock), standby_(standby),
      timetable_(timetable), playlists_(playlists), timer_(clock_, [this] { wakeUp(); }) {}

void SecondLoop::start() {
    changeOfHourSecond_ = changeOfHourSecond(clock_.random());
    CORE_LOG.debug(QString("random_delay_hour_sec: %1").arg(changeOfHourSecond_));
    prefetchSecond_ = prefetchSecond(clock_.random());
    CORE_LOG.debug(QString("random_getplaylist_hsec: %1").arg(prefetchSecond_));

    const QDateTime now = clock_.now();
    // The current second counts as seen, so the first tick comes with the next one.
    lastSecond_ = now.toSecsSinceEpoch();
    armAfter(now);
}

// A timer left to run freely would drift, and so skip or repeat a second of the clock.
void SecondLoop::armAfter(const QDateTime& now) {
    // At 250 ms into a second this waits 755 ms, and so wakes 5 ms into the next.
    timer_.startOnce(1s - Milliseconds(now.time().msec()) + TICK_MARGIN);
}

void SecondLoop::wakeUp() {
    // One reading serves the arming, the comparison and the tick. A wake-up at .998 of a second
    // already seen only arms again, for 7 ms. The test is for a different second, not a later one,
    // so ticks go on when the clock is set back.
    const QDateTime now = clock_.now();
    // First, so that the loop outlives a listener that throws.
    armAfter(now);
    // A timer may wake a little early by the wall clock.
    if (const qint64 second = now.toSecsSinceEpoch(); std::exchange(lastSecond_, second) != second)
        tick(now);
}

void SecondLoop::tick(const QDateTime& now) {
    standby_.lookAtPointer();
    core_.dispatch(RadioEvents::TIMER_SECOND, now.time());
    if (!core_.cconfig || !core_.isUserLogged)
        return;
    // Outside the player view each second restarts the countdown, so a delay longer than a second
    // cannot run out there.
    if (!core_.isPlayerView)
        standby_.wake();
    else if (isModeAllowed(core_.cconfig->last_played_type, *core_.adminParams))
        followProgramme(now);
}

void SecondLoop::followProgramme(const QDateTime& now) {
    const QTime time = now.time();
    const int secondOfHour = time.minute() * 60 + time.second();
    // Called each second for its side effect too: outside fallback mode it hands the result to the
    // core as the shop's state.
    const bool open = timetable_.checkOpen();

    if (!open && core_.playlistActual) {
        closeShop();
        return;
    }
    // Comes before the test for closed hours, so the suggestions are also renewed while the shop
    // is shut.
    if (secondOfHour == 0)
        refreshSuggestions();
    if (!open)
        return;

    // Without the isRequestHeld test this would start over each second for as long as no playlist
    // is there.
    if (!core_.playlistActual && !playlists_.isRequestHeld()) {
        CORE_LOG.debug("This seems to be open hour ! Start the music !");
        startOver();
    }
    if (secondOfHour == changeOfHourSecond_) {
        // Queued before startOver clears the queue, so that clearing has to leave urgent entries
        // in place.
        queueTimeSignal(time.hour());
        startOver();
    }
    // A range, not one second: a skipped tick does not lose the pre-fetch, but prefetch is called
    // again each second until the hour ends.
    if (secondOfHour >= prefetchSecond_ && !core_.isSecoursMode)
        playlists_.prefetch(now);
    if (time.second() == 0)
        startMinute(time);
}

// Drops what is held and queued; nothing here stops the entry that is playing.
void SecondLoop::closeShop() {
    CORE_LOG.debug("This seems to be close hour ! This will be the last song !");
    core_.clearPlaylists();
    player_.queueClear();
}

void SecondLoop::refreshSuggestions() {
    CORE_LOG.debug("refresh ListSuggestionForNow");
    core_.listSuggestionsHourly.assign(timetable_.suggestions());
    core_.dispatch(RadioEvents::LIST_SUGESTION_FOR_NOW_UPDATED);
}

void SecondLoop::startOver() {
    // Cleared first, or the new hour's tracks would go with the old ones.
    player_.queueClear();
    playlists_.playCurrentHour();
}

void SecondLoop::queueTimeSignal(int hour) {
    if (!wantsTimeSignal(*core_.cconfig, hour))
        return;
    // With 90 s left the signal is queued to follow the track; with 180 s left it is dropped for
    // this hour.
    if (const double left = player_.getRemainTimeMS(); left < TIME_SIGNAL_LIMIT_MS)
        player_.queueUrgentAddEnd({std::make_shared<QueueItem>(timeSignal(*core_.cconfig, core_.URL_WEB, hour))});
    else
        CORE_LOG.info(QString("No time left for top horaire (%1 ms)").arg(qRound64(left)));
}

void SecondLoop::startMinute(QTime time) {
    const SharedList<QueueItem> messages = timetable_.messages(minuteStart(time));
    if (!messages.isEmpty())
        player_.queueUrgentAddEnd(messages);
    timetable_.applyMasterVolume();

    const Value entries = core_.playlistActual ? Value(qint64{core_.playlistActual->listPlayableItems.size()}) : "null";
    CORE_LOG.debug(
        QString("EVENT mins %1 - messages:%2 vol_master:%3 vol_mp3:%4 playing:%5 queue:%6 playlist:%7 paused:%8")
            .arg(time.toString("H:mm"))
            .arg(messages.size())
            .arg(core_.current_vol_master)
            .arg(player_.volMp3s())
            .arg(Value(player_.isPlaying()).toText())
            .arg(player_.getCurrentQueueLen())
            .arg(entries.toText())
            .arg(Value(player_.isPaused()).toText()));
}

} // namespace tessarune
