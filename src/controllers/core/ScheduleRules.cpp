/*
 * Works out from the schedules it is given what holds at one moment: opening, volume, due messages
 * and the entry that announces the hour. Nothing is kept between calls, and neither clock nor
 * random source is read here: callers pass the day, the time or the draw. Due entries are matched
 * by equal times, so a caller rounds with minuteStart first.
 */
#include "controllers/core/ScheduleRules.h"

#include "models/CCConfig.h"
#include "models/CCMsgs.h"
#include "models/CCVols.h"
#include "models/MediaMP3.h"
#include "models/ServerPlaylistItem.h"
#include "models/TimeRules.h"

#include <algorithm>

namespace tessarune {

int minuteStart(QTime time) {
    return secondsSinceMidnight(time) - time.second();
}

bool isOpenAt(const CCConfig& account, int time) {
    const auto limit = [&](bool opening) {
        // Widened before multiplying: an hour figure of 600,000 times 3600 would overflow 32 bits.
        return qint64{account.getHoraireIndex(true, opening)} * 3600 +
               qint64{account.getHoraireIndex(false, opening)} * 60;
    };
    const qint64 opening = limit(true);
    const qint64 closing = limit(false);
    // Matters when both limits are 00:00: the rule below would take equal limits as never open,
    // while here every time passes.
    if (closing == 0)
        return time >= opening;
    // From 22:00 to 02:00 (79200 and 7200), 23:00 passes the second test and 01:00 the first;
    // 12:00 fails both.
    return opening <= closing ? opening <= time && time < closing : time < closing || time >= opening;
}

double masterVolumeAt(const CCVols& schedule, QDate day, int time) {
    const auto dated = schedule.lst_groupes.find(
        [day](const DatedGroup& group) { return group.id != DEFAULT_GROUP_ID && coversDay(group, day); });
    double volume = 1;
    // Each match overwrites the one before, so the points must come in ascending time.
    for (const auto& point : schedule.pointsOf(dated ? dated->id : DEFAULT_GROUP_ID, mondayFirstDay(day))) {
        if (point->time <= time)
            volume = point->volume;
    }
    return std::clamp(volume, 0.0, 1.0);
}

SharedList<QueueItem> messagesDueAt(const CCMsgs& messages, QDate day, int time) {
    const int group = groupIdInForce(messages.lst_groupes, day);
    SharedList<QueueItem> due;
    for (const Shared<CCMsgItem>& message : messages.list) {
        const Shared<MediaMP3>& media = message->media;
        // Such as the placeholder of a slot whose message has not been chosen yet.
        if (!media || media->name.isEmpty())
            continue;
        for (const Shared<CCMsgsPeriodsItem>& slot : message->list_CCMsgsPeriods) {
            // Slots are matched through sundayFirstDay, volume points through mondayFirstDay: the
            // two conversions cannot be exchanged.
            if (slot->msggrp_grp_id == group && slot->hour == time && slot->day == sundayFirstDay(day)) {
                due.append(std::make_shared<QueueItem>(QueueItem{.label = media->label,
                                                                 .source = media->getMediaUrl(),
                                                                 .duration = media->duration,
                                                                 .type = QueueItem::TYPE_MESSAGE,
                                                                 .media = media}));
            }
        }
    }
    return due;
}

SharedList<QueueItem> timedEntriesDueAt(const ServerPlaylistItem& playlist, int time) {
    SharedList<QueueItem> due;
    for (const Shared<FixItem>& timed : playlist.fix) {
        if (timed->hour == time) {
            due.append(std::make_shared<QueueItem>(QueueItem{
                .label = timed->label, .source = timed->url, .duration = timed->duration, .type = timed->type}));
        }
    }
    return due;
}

int changeOfHourSecond(double draw) {
    constexpr int LAST = 58;
    // A draw of 0.5 gives 29. Rounding makes 0 and 58 half as likely as the seconds between.
    return qRound(draw * LAST);
}

int prefetchSecond(double draw) {
    constexpr int FIRST = 120;
    constexpr int LAST = 3480;
    // A draw of 0.5 gives 1860; from about 0.966 up the sum passes 3480 and is capped.
    return std::min(qRound(draw * LAST + FIRST), LAST);
}

bool wantsTimeSignal(const CCConfig& account, int hour) {
    return account.top && account.hour(hour);
}

QueueItem timeSignal(const CCConfig& account, const QString& urlWeb, int hour) {
    const QString number = QString::number(hour);
    // The hour has no leading zero: 9 asks for a name ending in "9.mp3".
    return {.label = number + " H",
            .source = urlWeb + "medias/messages/top_horaires/" + account.top_folder + number + ".mp3",
            .duration = 5,
            .type = QueueItem::TYPE_MP3};
}

} // namespace tessarune
