#pragma once

#include "demo/data/Database.h"

// A shop's own recordings. The account copy lets several accounts play the same one.

namespace tessarune::demo {

/// Stores the record by which a player registers an uploaded file; returns the media's id.
int registerRecording(Database& db, const Value& form);

/// How many messages and slots play a recording.
qsizetype usesOfRecording(const Database& db, const Value& mediaId);

/// Forgets a shop's own recording once nothing plays it.
void forgetUnusedRecording(Database& db, const Value& mediaId);

} // namespace tessarune::demo
