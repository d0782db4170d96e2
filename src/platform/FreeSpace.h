#pragma once

#include <QString>

#include <functional>

namespace tessarune {

/// What the application's large writings, mirrored files and the long sounds being played alike, leave free on the
/// file system they write to, so that the stores, the media log and the other tracks always find room.
inline constexpr qint64 FREE_SPACE_MARGIN = 256 << 20;

/// Bytes free to the application on the file system that holds `folder`, which need not exist yet; negative when
/// unknown.
using FreeSpace = std::function<qint64(const QString& folder)>;
qint64 freeSpaceOf(const QString& folder);

} // namespace tessarune
