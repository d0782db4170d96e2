/*
 * Moves time from one due event to the next without waiting for it. Before each step, posted
 * events are delivered and pending network work is awaited in real time, so its results arrive at
 * the simulated moment that caused them.
 */
#include "support/SimulatedClock.h"

#include "platform/clock/PendingIo.h"
#include "support/Testing.h"

#include <QCoreApplication>

namespace tessarune::test {

SimulatedClock::SimulatedClock(const QDateTime& start, quint64 seed)
    : Clock(seed), origin_(start.toMSecsSinceEpoch()) {}

void SimulatedClock::advance(Milliseconds duration) {
    std::ignore = advanceUntil([] { return false; }, duration);
}

void SimulatedClock::advanceTo(const QDateTime& time) {
    advance(Milliseconds(now().msecsTo(time)));
}

bool SimulatedClock::advanceUntil(const std::function<bool()>& done, Milliseconds limit) {
    const Milliseconds end = elapsed_ + limit;
    QCoreApplication::processEvents();
    for (settle(); !done(); settle()) {
        const auto due = nextDue();
        if (!due || *due > end) {
            // Nothing more is due by the end, so the rest of the time passes at once.
            elapsed_ = std::max(elapsed_, end);
            return done();
        }
        // Time moves before the event runs, and an overdue event does not turn it back.
        elapsed_ = std::max(elapsed_, *due);
        runNext();
    }
    return true;
}

void SimulatedClock::jumpTo(const QDateTime& time) {
    // Only the date shifts; the elapsed time stays.
    origin_ = Milliseconds(time.toMSecsSinceEpoch()) - elapsed_;
}

void SimulatedClock::settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto isQuiet = [this] { return !PendingIo::isAnyAlive(patience_); };
    if (!isQuiet() && !waitUntil(isQuiet, 120s))
        ADD_FAILURE() << "The network never went quiet";
}

} // namespace tessarune::test
