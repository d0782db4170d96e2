/*
 * Turns pointer activity and a one-shot countdown into one event on falling asleep and one on
 * waking. The pointer is polled through lookAtPointer, and asleep_ keeps either event from being
 * repeated.
 */
#include "controllers/core/Standby.h"

#include "controllers/PointerSource.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "platform/Platform.h"

namespace tessarune {

Standby::Standby(const CoreContext& context)
    : core_(context.core), countdown_(context.platform.clock, [this] { fallAsleep(); }) {}

void Standby::lookAtPointer() {
    if (!pointer_)
        return;
    const QPoint position = pointer_->position();
    // A touch on the same spot leaves the position unchanged; only the count shows it.
    const quint64 presses = pointer_->presses();
    if (position == lastPosition_ && presses == lastPresses_)
        return;
    lastPosition_ = position;
    lastPresses_ = presses;
    wake();
}

void Standby::wake() {
    // Read before the restart clears it, so that listeners are told once the new state is in
    // place.
    const bool wasAsleep = asleep_;
    restartSilently();
    if (wasAsleep) {
        CORE_LOG.debug("IS_INACTIVE_OFF");
        core_.dispatch(RadioEvents::IS_INACTIVE_OFF);
    }
}

void Standby::restartSilently() {
    asleep_ = false;
    countdown_.startOnce(delay_);
}

void Standby::setDelay(Milliseconds delay) {
    if (!core_.isCoreStarted)
        return;
    delay_ = delay;
    // Leaves asleep_ alone: if this countdown ends during standby, fallAsleep announces nothing.
    countdown_.startOnce(delay_);
}

// The countdown rests from here on: every way out of standby starts it again.
void Standby::fallAsleep() {
    if (std::exchange(asleep_, true))
        return;
    CORE_LOG.debug("IS_INACTIVE_ON");
    core_.dispatch(RadioEvents::IS_INACTIVE_ON);
}

} // namespace tessarune
