/*
 * Hashes the UTF-8 bytes of key and login, joined in that order without a separator.
 */
#include "helpers/RequestHash.h"

#include <QCryptographicHash>

namespace tessarune {

QString requestHash(const QString& hashKey, const QString& login) {
    return QCryptographicHash::hash((hashKey + login).toUtf8(), QCryptographicHash::Sha1).toHex();
}

} // namespace tessarune
