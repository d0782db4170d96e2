/*
 * Reports the bytes available on the file system of a folder, or -1 when unknown.
 */
#include "platform/FreeSpace.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace tessarune {

qint64 freeSpaceOf(const QString& folder) {
    QFileInfo existing(folder);
    // Climbs to the nearest existing ancestor; the root ends the loop.
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.absolutePath());
    const QStorageInfo storage(existing.absoluteFilePath());
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

} // namespace tessarune
