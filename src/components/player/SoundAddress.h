#pragma once

#include <QString>

namespace tessarune {

/// The address to load for an entry's `source`. The media servers name their files in ISO 8859-1, so the accented
/// letters that those names use are escaped with that code. The addresses of fallback music are encoded already.
QString soundAddress(QString source);

} // namespace tessarune
