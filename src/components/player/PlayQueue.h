#pragma once

#include "helpers/ObservableList.h"

#include <functional>

namespace tessarune {

struct QueueItem;

/// Entries that wait to be played. It holds clones, so that whoever queued an entry cannot change it any more.
class PlayQueue : public ObservableList<QueueItem> {
public:
    void addEnd(const SharedList<QueueItem>& entries);
    /// One by one, so that several land in reverse order.
    void addTop(const SharedList<QueueItem>& entries);
    Shared<QueueItem> takeFirst();
    void removeIf(const std::function<bool(const QueueItem&)>& which);
};

struct PlayQueues {
    /// Cuts whatever plays: a track asked for by hand.
    PlayQueue urgentImmediate;
    /// Cuts an entry of the normal queue only: fixed messages, the time signal, fallback music.
    PlayQueue urgent;
    /// The playlist of the hour.
    PlayQueue normal;

    bool areEmpty() const { return urgentImmediate.isEmpty() && urgent.isEmpty() && normal.isEmpty(); }
};

} // namespace tessarune
