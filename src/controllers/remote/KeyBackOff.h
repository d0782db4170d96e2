#pragma once

#include "platform/clock/Clock.h"

#include <utility>

namespace tessarune {

/// Makes a guesser of the command key wait, and leaves the shop's own application alone once it has the key.
///
/// After a wrong key every keyed command is ignored for a delay: 1 s, then twice as long with each wrong key that
/// arrives after the delay, up to 16 s. A right key after the delay ends the back-off. The longest delay is what a
/// sender of wrong keys costs the shop once it stops: the shop's application, which retries, is obeyed again within
/// 30 s of the last wrong key.
class KeyBackOff {
public:
    static constexpr Milliseconds FIRST_DELAY = 1s, LONGEST_DELAY = 16s;

    enum Verdict {
        /// It came during the delay, and was not looked at.
        Ignored,
        /// A wrong key, after the delay: a new delay has begun.
        Refused,
        Admitted
    };

    explicit KeyBackOff(const Clock& clock) : clock_(clock) {}

    /// What becomes of a command that arrives now with a key that is right or not.
    Verdict judge(bool keyIsRight);
    /// The delay that the last wrong key began.
    Milliseconds delay() const { return delay_; }
    /// How many commands were ignored since the last call.
    int takeIgnored() { return std::exchange(ignored_, 0); }

private:
    const Clock& clock_;
    Milliseconds delay_{0};
    Milliseconds ignoredUntil_{0};
    int ignored_ = 0;
};

} // namespace tessarune
