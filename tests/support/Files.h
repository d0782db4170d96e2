#pragma once

#include <QStringList>

namespace tessarune::test {

/// The file's contents; empty when it cannot be read.
QByteArray readFile(const QString& path);
/// Writes the file, with its missing folders.
void writeFile(const QString& path, const QByteArray& contents);
/// Every file below the folder, hidden ones included, relative to it and sorted.
QStringList filesBelow(const QString& folder);

} // namespace tessarune::test
