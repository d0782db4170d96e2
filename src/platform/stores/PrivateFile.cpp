#include "platform/stores/PrivateFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tessarune {

QString writePrivateFile(const QString& path, const QByteArray& contents) {
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(contents) == contents.size() && file.commit();
    return written ? QString() : file.errorString();
}

} // namespace tessarune
