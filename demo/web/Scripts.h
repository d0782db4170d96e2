#pragma once

#include "demo/data/Database.h"
#include "demo/net/Http.h"

namespace tessarune::demo {

/// Where the shops' own recordings lie, with their scripts.
inline constexpr char RECORDINGS[] = "medias/mp3_clients/";
/// Where the shops' logos lie, with their scripts.
inline constexpr char LOGOS[] = "medias/perso_clients/";

/// What proves to a delete script that the request comes from a player.
QString requestHash(const QString& login);

/// Runs the upload or delete script that the request names, on the files below `uploads` (which ends with "/"), and
/// gives its JSON answer; nothing when the request names no script.
std::optional<Record> runScript(const HttpRequest& request, const Database& db, const QString& uploads);

} // namespace tessarune::demo
