/*
 * Turns a queue entry into a record, with the media's own record nested inside.
 */
#include "models/QueueItem.h"

#include "models/MediaMP3.h"

namespace tessarune {

Record QueueItem::object() const {
    // Without a media the "media" key stays, holding a default Value.
    const Value mediaObject = media ? Value(media->object()) : Value();
    return {{"label", label},   {"source", source},     {"duration", duration},           {"type", type},
            {"artist", artist}, {"media", mediaObject}, {"CCP_MANDATORY", CCP_MANDATORY}, {"CCP_ID", CCP_ID}};
}

} // namespace tessarune
