#include "components/player/PlayQueue.h"

#include "models/QueueItem.h"

namespace tessarune {

void PlayQueue::addEnd(const SharedList<QueueItem>& entries) {
    SharedList<QueueItem> queued = items();
    for (const Shared<QueueItem>& entry : entries)
        queued.append(std::make_shared<QueueItem>(entry->clone()));
    assign(std::move(queued));
}

void PlayQueue::addTop(const SharedList<QueueItem>& entries) {
    SharedList<QueueItem> queued = items();
    for (const Shared<QueueItem>& entry : entries)
        queued.prepend(std::make_shared<QueueItem>(entry->clone()));
    assign(std::move(queued));
}

Shared<QueueItem> PlayQueue::takeFirst() {
    const Shared<QueueItem> first = at(0);
    remove(first);
    return first;
}

} // namespace tessarune
