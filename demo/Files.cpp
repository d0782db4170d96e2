#include "demo/Files.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <stdexcept>

namespace tessarune::demo {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QString("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content) {
    QFileInfo(path).dir().mkpath(".");
    // Not QSaveFile: it waits for the disk, which every test would pay for and no demo needs.
    QFile draft(path + ".new");
    if (!draft.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner) ||
        draft.write(content) != content.size() || !draft.flush() ||
        std::rename(QFile::encodeName(draft.fileName()), QFile::encodeName(path)) != 0)
        throw std::runtime_error(QString("cannot write %1: %2").arg(path, draft.errorString()).toStdString());
}

} // namespace tessarune::demo
