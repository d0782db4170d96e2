#pragma once

#include "platform/clock/Clock.h"

namespace tessarune {

/// A call that can be armed, re-armed and stopped; it stops with its holder. The call may destroy the timer.
class Timer {
public:
    Timer(Clock& clock, std::function<void()> call) : clock_(clock), call_(std::move(call)) {}
    ~Timer() { stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    void startOnce(Milliseconds delay);
    /// Calls every `interval` without drifting; beats missed during a stall are dropped, not made up.
    void startRepeating(Milliseconds interval);
    void stop();
    bool isActive() const { return ticket_.has_value(); }

private:
    void arm(Milliseconds due);
    void fire(Milliseconds due);

    Clock& clock_;
    std::function<void()> call_;
    std::optional<Milliseconds> interval_;
    std::optional<Clock::Ticket> ticket_;
};

} // namespace tessarune
