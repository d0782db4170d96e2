/*
 * Spaces reports by INTERVAL, measured from the last one allowed, so refusals do not extend the
 * wait.
 */
#include "controllers/remote/ReportBudget.h"

namespace tessarune {

bool ReportBudget::allows() {
    const Milliseconds now = clock_.elapsed();
    if (lastReport_ && now - *lastReport_ < INTERVAL) {
        drop();
        return false;
    }
    lastReport_ = now;
    return true;
}

} // namespace tessarune
