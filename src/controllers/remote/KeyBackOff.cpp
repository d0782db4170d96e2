/*
 * Decides whether a keyed command is ignored, refused or admitted, from the time alone during a
 * delay.
 */
#include "controllers/remote/KeyBackOff.h"

#include <algorithm>

namespace tessarune {

KeyBackOff::Verdict KeyBackOff::judge(bool keyIsRight) {
    const Milliseconds now = clock_.elapsed();
    if (now < ignoredUntil_) {
        // Counted only: the delay is not prolonged.
        ++ignored_;
        return Ignored;
    }
    if (keyIsRight) {
        // The next wrong key starts again at 1 s.
        delay_ = 0ms;
        return Admitted;
    }
    delay_ = delay_ == 0ms ? FIRST_DELAY : std::min(2 * delay_, LONGEST_DELAY);
    ignoredUntil_ = now + delay_;
    return Refused;
}

} // namespace tessarune
