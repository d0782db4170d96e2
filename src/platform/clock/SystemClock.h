#pragma once

#include "platform/clock/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace tessarune {

/// The device's own time, with scheduled calls run by the event loop.
class SystemClock final : public Clock {
public:
    SystemClock();

    QDateTime now() const override;
    Milliseconds elapsed() const override;

private:
    void nextDueChanged() override;
    void wake();

    QElapsedTimer sinceStart_;
    QTimer alarm_;
};

} // namespace tessarune
