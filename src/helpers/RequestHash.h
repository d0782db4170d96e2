#pragma once

#include <QString>

namespace tessarune {

/// What proves to the web server's delete scripts that a request comes from the player: the SHA-1 of the hash key
/// (a setting) followed by the account's login, as 40 lower-case hexadecimal digits. It never goes into the log.
QString requestHash(const QString& hashKey, const QString& login);

} // namespace tessarune
