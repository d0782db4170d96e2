#pragma once

#include "controllers/core/CoreContext.h"
#include "platform/Shared.h"

namespace tessarune {

class Clock;
struct QueueItem;
struct Radio;

/// Reads the account's schedules for today, and knows what holds while one of them has not arrived yet.
class Timetable {
public:
    explicit Timetable(const CoreContext& context);

    bool checkOpen();
    double masterVolume(int time) const;
    void applyMasterVolume();
    SharedList<QueueItem> messages(int time) const;
    SharedList<Radio> suggestions() const;

private:
    RadioCore& core_;
    Boxplay& player_;
    const Clock& clock_;
};

} // namespace tessarune
