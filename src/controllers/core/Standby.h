#pragma once

#include "controllers/core/CoreContext.h"
#include "platform/clock/Timer.h"

#include <QPoint>

namespace tessarune {

class PointerSource;

/// Announces when nobody has touched the screen for a while, and when somebody does again.
class Standby {
public:
    explicit Standby(const CoreContext& context);

    void setPointer(const PointerSource* pointer) { pointer_ = pointer; }
    /// Wakes when the pointer has moved, or the screen been touched, since the last look.
    void lookAtPointer();

    void wake();
    void restartSilently();
    /// Does nothing until the core has started.
    void setDelay(Milliseconds delay);

private:
    void fallAsleep();

    RadioCore& core_;
    const PointerSource* pointer_ = nullptr;
    QPoint lastPosition_;
    quint64 lastPresses_ = 0;
    Milliseconds delay_ = 60s;
    bool asleep_ = false;
    Timer countdown_;
};

} // namespace tessarune
