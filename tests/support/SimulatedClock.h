#pragma once

#include "platform/clock/Clock.h"

namespace tessarune::test {

/// A clock that moves only when told to. Between two scheduled calls it waits for the real network (see `PendingIo`),
/// so that a run of days is as repeatable as one of seconds.
class SimulatedClock final : public Clock {
public:
    /// Starts on Monday 2 March 2026 at 10:20:00 unless told otherwise.
    explicit SimulatedClock(const QDateTime& start = {{2026, 3, 2}, {10, 20}}, quint64 seed = 1);

    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch((origin_ + elapsed_).count()); }
    Milliseconds elapsed() const override { return elapsed_; }

    void advance(Milliseconds duration);
    void advanceTo(const QDateTime& time);
    /// Advances until `done` holds; false when `limit` has passed first.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& done, Milliseconds limit = 60s);
    /// Sets the wall clock, as a user or a time server would; timers are not affected.
    void jumpTo(const QDateTime& time);

    /// Handles posted events and waits for everything that is on its way, without moving the time.
    void settle();
    /// How long, in real time, a transfer may stay silent before the clock moves on without it. A test that makes
    /// the service stall shortens it for that while.
    void setPatience(Milliseconds patience) { patience_ = patience; }
    static constexpr Milliseconds DEFAULT_PATIENCE = 20s;

private:
    Milliseconds origin_;
    Milliseconds elapsed_{};
    Milliseconds patience_ = DEFAULT_PATIENCE;
};

} // namespace tessarune::test
