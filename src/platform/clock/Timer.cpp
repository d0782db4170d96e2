#include "platform/clock/Timer.h"

#include <algorithm>

namespace tessarune {

void Timer::startOnce(Milliseconds delay) {
    interval_.reset();
    arm(clock_.elapsed() + delay);
}

void Timer::startRepeating(Milliseconds interval) {
    interval_ = std::max(interval, 1ms);
    arm(clock_.elapsed() + *interval_);
}

void Timer::stop() {
    if (ticket_)
        clock_.cancel(*ticket_);
    ticket_.reset();
}

void Timer::arm(Milliseconds due) {
    stop();
    ticket_ = clock_.schedule(due, [this, due] { fire(due); });
}

void Timer::fire(Milliseconds due) {
    ticket_.reset();
    if (interval_) {
        // After a stall the next beat is a whole interval away: whoever measures progress between two beats must
        // not see two of them back to back.
        const Milliseconds now = clock_.elapsed();
        arm((now - due < *interval_ / 2 ? due : now) + *interval_);
    }
    const auto call = call_;
    call();
}

} // namespace tessarune
