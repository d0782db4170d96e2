/*
 * Feeds the core's current schedules and the clock's time to the schedule rules, with a default
 * where data is missing: open, full volume, no messages.
 */
#include "controllers/core/Timetable.h"

#include "components/player/Boxplay.h"
#include "controllers/RadioCore.h"
#include "controllers/core/ScheduleRules.h"
#include "controllers/core/SourceRules.h"
#include "platform/Platform.h"

namespace tessarune {

Timetable::Timetable(const CoreContext& context)
    : core_(context.core), player_(context.player), clock_(context.platform.clock) {}

bool Timetable::checkOpen() {
    // Returns before setShopIsOpen, so the core keeps the last state worked out from real hours.
    if (core_.isSecoursMode || !core_.cconfig)
        return true;
    const bool open = isOpenAt(*core_.cconfig, minuteStart(clock_.now().time()));
    core_.setShopIsOpen(open);
    return open;
}

double Timetable::masterVolume(int time) const {
    return core_.playlistActual && core_.cc_vols ? masterVolumeAt(*core_.cc_vols, clock_.now().date(), time) : 1;
}

void Timetable::applyMasterVolume() {
    core_.current_vol_master = masterVolume(minuteStart(clock_.now().time()));
    player_.updateCurrentPlayedVolume();
}

SharedList<QueueItem> Timetable::messages(int time) const {
    if (!core_.playlistActual)
        return {};
    // Once the message schedule is there it alone counts, even when it has nothing due; the
    // playlist's timed entries serve only until then.
    return core_.cc_msgs ? messagesDueAt(*core_.cc_msgs, clock_.now().date(), time)
                         : timedEntriesDueAt(*core_.playlistActual, time);
}

SharedList<Radio> Timetable::suggestions() const {
    return suggestionsAt(core_.listRadiosForActivity, clock_.now().time().hour());
}

} // namespace tessarune
