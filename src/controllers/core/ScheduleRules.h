#pragma once

#include "models/QueueItem.h"

#include <QDate>

// What the account's schedules say of a given day and time. Times are in seconds since midnight.
namespace tessarune {

struct CCConfig;
struct CCMsgs;
struct CCVols;
struct ServerPlaylistItem;

/// The start of the minute in which `time` lies: the schedules know no finer step.
int minuteStart(QTime time);

/// The opening time counts, the closing time does not, and the hours may span midnight. 00:00 leaves its side open;
/// two equal times, like a text that is no pair of times, mean never.
bool isOpenAt(const CCConfig& account, int time);

/// Master volume of the day's last point at or before `time`; full volume before the day's first point.
double masterVolumeAt(const CCVols& schedule, QDate day, int time);

/// One entry for each slot of the group in force that is set to exactly that time.
SharedList<QueueItem> messagesDueAt(const CCMsgs& messages, QDate day, int time);
/// The same from the timed entries that come with a playlist.
SharedList<QueueItem> timedEntriesDueAt(const ServerPlaylistItem& playlist, int time);

/// The second of minute 0 at which this run changes hours, from a random draw in [0, 1): 0 to 58.
int changeOfHourSecond(double draw);
/// The second of each hour from which this run fetches the next hour's playlist, from a draw in [0, 1): 120 to 3480,
/// the last coming up more often than the others.
int prefetchSecond(double draw);

bool wantsTimeSignal(const CCConfig& account, int hour);
QueueItem timeSignal(const CCConfig& account, const QString& urlWeb, int hour);

} // namespace tessarune
