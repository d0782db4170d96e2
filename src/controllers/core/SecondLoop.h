#pragma once

#include "controllers/core/CoreContext.h"
#include "platform/clock/Timer.h"

namespace tessarune {

class PlaylistScheduler;
class Standby;
class Timetable;

/// Drives all that follows the clock: standby, opening and closing, the change of hour with its time signal, the
/// pre-fetch, the fixed messages and the volume schedule. A step that belongs to one second is not made up when a
/// stall or a jump of the clock skips that second.
class SecondLoop {
public:
    SecondLoop(const CoreContext& context, Standby& standby, Timetable& timetable, PlaylistScheduler& playlists);

    /// Draws this run's two offsets and starts ticking.
    void start();

private:
    void armAfter(const QDateTime& now);
    void wakeUp();
    void tick(const QDateTime& now);
    void followProgramme(const QDateTime& now);
    void closeShop();
    void refreshSuggestions();
    void startOver();
    void queueTimeSignal(int hour);
    void startMinute(QTime time);

    RadioCore& core_;
    Boxplay& player_;
    Clock& clock_;
    Standby& standby_;
    Timetable& timetable_;
    PlaylistScheduler& playlists_;
    // Drawn at random, so that thousands of players do not all call the service at the same instant.
    /// The second of minute 0 at which the hour changes.
    int changeOfHourSecond_ = 0;
    /// The second of the hour from which the next playlist is fetched.
    int prefetchSecond_ = 1800;
    /// Since the epoch.
    qint64 lastSecond_ = 0;
    Timer timer_;
};

} // namespace tessarune
