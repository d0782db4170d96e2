/*
 * Picks an entry's level by its type; messages and pubs have their own mutes, and a type not named
 * here plays at 1.
 */
#include "components/player/Volumes.h"

#include "models/QueueItem.h"

namespace tessarune {

double Volumes::getTypeVolume(const QueueItem& entry) const {
    if (entry.type == QueueItem::TYPE_MP3)
        return music;
    if (entry.type == QueueItem::TYPE_MESSAGE)
        return messagesMuted ? 0 : messages;
    if (entry.type == QueueItem::TYPE_PUB)
        return pubsMuted ? 0 : pubs;
    return 1;
}

} // namespace tessarune
