#include "platform/stores/PrivateFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tessarune {

QString writePrivateFile(const QString& path, const QByteArray& contents) {
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    // Unbuffered, a full disk fails the write itself. Buffered, the bytes would wait in memory for the flush inside
    // commit(), whose failure still lets the empty file replace the good one.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(contents) == contents.size() && file.commit();
    return written ? QString() : file.errorString();
}

} // namespace tessarune
