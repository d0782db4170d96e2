#pragma once

#include "platform/clock/Clock.h"

#include <optional>
#include <utility>

namespace tessarune {

/// Lets one report a minute through to the service's log, whatever reaches the command topic, and counts the ones it
/// holds back, so that the next report can tell how many there were.
class ReportBudget {
public:
    static constexpr Milliseconds INTERVAL = 1min;

    explicit ReportBudget(const Clock& clock) : clock_(clock) {}

    /// Whether a report may go now. One that may not is counted as dropped.
    bool allows();
    /// Counts a report that was held back for another reason.
    void drop() { ++dropped_; }
    /// How many reports were dropped since the last call.
    int takeDropped() { return std::exchange(dropped_, 0); }

private:
    const Clock& clock_;
    std::optional<Milliseconds> lastReport_;
    int dropped_ = 0;
};

} // namespace tessarune
