/*
 * Keeps scheduled calls in a map sorted by due time and then by number, so that calls due together
 * run in the order they were scheduled. A derived clock can read `nextDue` and run that call with
 * `runNext`, which needs at least one call to be waiting.
 */
#include "platform/clock/Clock.h"

#include <QPointer>

namespace tessarune {

double Clock::random() {
    // The top 53 bits fit a double exactly, and the largest draw, 2^53 - 1, still gives less than
    // 1.
    return static_cast<double>(generator_() >> 11) * 0x1p-53;
}

void Clock::after(Milliseconds delay, const QObject* context, std::function<void()> call) {
    // A null `context` counts as gone: the call is then not made.
    schedule(elapsed() + delay, [alive = QPointer(context), call = std::move(call)] {
        if (alive)
            call();
    });
}

Clock::Ticket Clock::schedule(Milliseconds due, std::function<void()> call) {
    const Ticket ticket{due, scheduled_++};
    const auto place = calls_.emplace(ticket, std::move(call)).first;
    if (place == calls_.begin())
        nextDueChanged();
    return ticket;
}

void Clock::cancel(const Ticket& ticket) {
    calls_.erase(ticket);
}

std::optional<Milliseconds> Clock::nextDue() const {
    if (calls_.empty())
        return std::nullopt;
    return calls_.begin()->first.first;
}

void Clock::runNext() {
    // Taken out of the map first, so the call may itself schedule or cancel.
    const auto next = calls_.extract(calls_.begin());
    // Before the call, so that later calls still come when this one throws.
    nextDueChanged();
    next.mapped()();
}

} // namespace tessarune
