/*
 * Ties the recordings to the messages and slots that play them.
 */
#include "demo/data/Recordings.h"

namespace tessarune::demo {

int registerRecording(Database& db, const Value& form) {
    return db.recordings.insert(joined(db.recordings.columnsOf(form.toRecord()), {{"MED_TITLE", form["label"]}}));
}

qsizetype usesOfRecording(const Database& db, const Value& mediaId) {
    return db.messages.where({{"CCMG_MED_ID", mediaId}}).size() + db.pubs.where({{"CCP_MED_ID", mediaId}}).size();
}

// Remove the message or slot first, or it still counts as a use. Media with client id 0 always
// stay.
void forgetUnusedRecording(Database& db, const Value& mediaId) {
    if (db.recordings.find(mediaId)["MED_CLIENTID"].toInt() != 0 && usesOfRecording(db, mediaId) == 0)
        db.recordings.remove(mediaId);
}

} // namespace tessarune::demo
