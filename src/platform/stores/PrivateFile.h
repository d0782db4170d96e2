#pragma once

#include <QString>

namespace tessarune {

/// Replaces a file that only its owner may read, with its missing folders. A kill or a power cut at any instant leaves
/// either the former contents or the new. Gives the reason of a failure, or the empty text.
[[nodiscard]] QString writePrivateFile(const QString& path, const QByteArray& contents);

} // namespace tessarune
