/*
 * Words the French warning that names the group, and its dates, that a chosen period overlaps.
 */
#include "controllers/editing/Checks.h"

#include "helpers/Tools.h"

namespace tessarune {

QString overlapMessage(const DatedGroup& group) {
    // The three texts go in with one call, so a label that itself contains "%2" is left as it is.
    return QString("La période sélectionnée coïncide avec %1 (%2 - %3)")
        .arg(group.label, Tools::date2String(group.d1), Tools::date2String(group.d2));
}

} // namespace tessarune
