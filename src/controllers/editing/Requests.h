#pragma once

// The requests that the editing facade builds for the service.

#include "events/Payloads.h"

#include <QDate>

namespace tessarune {

struct CCConfig;
struct DatedGroup;
struct PlaylistItem;

/// An hour of a grid's weekday belongs to one element. When `element` now holds `hour`, takes it from the first other
/// element that did. Gives the request that saves both.
Record claimHour(const CCModelItem& element, int hour, const SharedList<CCModelItem>& elements);

/// `day` is in the numbering of the group's kind. `destinations` is "semaine", or day words such as "lundi,mardi,".
Record dayCopyRequest(const CCConfig& account, int day, const QString& destinations, const DatedGroup& group);

/// The service keeps an added track as a selection of that one media.
Record addTrackRequest(const MediaMP3& media, const SharedList<Radio>& ruzizis, QDate today);

/// Numbers the entries from 1, in list order, and gives the request that saves that order.
ValueList renumber(const SharedList<PlaylistItem>& entries);

Record searchRequest(const CCConfig& account, Record criteria);

} // namespace tessarune
