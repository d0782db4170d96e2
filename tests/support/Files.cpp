/*
 * Reads, writes and lists files for tests, with a failed write reported as a test failure.
 */
#include "support/Files.h"

#include "support/Testing.h"

#include <QDirIterator>

namespace tessarune::test {

// A missing file and an empty one look the same to the caller.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& contents) {
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    // A failed assertion leaves only this function; the calling test runs on unless it checks.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(contents), contents.size());
}

QStringList filesBelow(const QString& folder) {
    QStringList files;
    for (QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); walk.hasNext();)
        files.append(QDir(folder).relativeFilePath(walk.next()));
    // The walk has no order of its own.
    files.sort();
    return files;
}

} // namespace tessarune::test
