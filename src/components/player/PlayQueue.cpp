/*
 * Keeps waiting entries as clones. Each change is made on a copy of the list and handed over by a
 * single `assign`, however many entries it touches.
 */
#include "components/player/PlayQueue.h"

#include "models/QueueItem.h"

namespace tessarune {

void PlayQueue::addEnd(const SharedList<QueueItem>& entries) {
    SharedList<QueueItem> queued = items();
    for (const Shared<QueueItem>& entry : entries)
        queued.append(std::make_shared<QueueItem>(entry->clone()));
    assign(std::move(queued));
}

// Adding A, B to a queue that holds C gives B, A, C.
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

// When nothing matches, the list is not assigned again.
void PlayQueue::removeIf(const std::function<bool(const QueueItem&)>& which) {
    SharedList<QueueItem> kept = items();
    if (kept.removeIf([&which](const Shared<QueueItem>& entry) { return which(*entry); }) > 0)
        assign(std::move(kept));
}

} // namespace tessarune
