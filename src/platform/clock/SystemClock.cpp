/*
 * One single-shot alarm serves the whole schedule: it is set for the earliest due call, and a wake
 * either runs that call or sets the alarm again.
 */
#include "platform/clock/SystemClock.h"

#include <QRandomGenerator>

#include <algorithm>

namespace tessarune {

SystemClock::SystemClock() : Clock(QRandomGenerator::system()->generate64()) {
    sinceStart_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { wake(); });
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

Milliseconds SystemClock::elapsed() const {
    return Milliseconds(sinceStart_.elapsed());
}

void SystemClock::nextDueChanged() {
    // An overdue call gets 0 ms. One due in 30 h wakes after 24 h, finds nothing due and waits the
    // remaining 6 h.
    if (const auto due = nextDue())
        alarm_.start(std::clamp<Milliseconds>(*due - elapsed(), 0ms, 24h));
}

void SystemClock::wake() {
    if (const auto due = nextDue(); due && *due <= elapsed())
        runNext();
    else
        nextDueChanged();
}

} // namespace tessarune
