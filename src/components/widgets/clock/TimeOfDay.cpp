#include "components/widgets/clock/TimeOfDay.h"

namespace tessarune {

TimeOfDay::TimeOfDay(QObject* parent) : QObject(parent) {
    read();
}

void TimeOfDay::read() {
    const QTime now = clock_.now().time();
    text_ = now.toString("HH:mm");
    emit textChanged();
    // Whole seconds only, so that the next reading never falls before the minute has turned.
    nextMinute_.startOnce(std::chrono::seconds(60 - now.second()));
}

} // namespace tessarune
