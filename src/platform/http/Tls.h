#pragma once

#include <QSslConfiguration>

namespace tessarune {

/// TLS 1.2 or later, with the peer verified against the system's authorities and those of the PEM file `caFile`
/// (none when it is empty).
QSslConfiguration tlsConfiguration(const QString& caFile);

} // namespace tessarune
