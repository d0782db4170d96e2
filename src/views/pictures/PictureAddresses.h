#pragma once

#include "platform/http/Address.h"

namespace tessarune {

/// The cover of the track that has that key: its MD5, which is also its file's name.
inline QString coverAddress(const QString& urlWeb, const QString& key) {
    return withQuery(urlWeb + "php_image.php", {{"hash", key}});
}

/// The folder of the logos that a shop has uploaded, ending with "/".
inline QString shopLogosAddress(const QString& urlWeb, int configId) {
    return urlWeb + "medias/perso_clients/" + QString::number(configId) + '/';
}

} // namespace tessarune
