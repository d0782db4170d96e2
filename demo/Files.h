#pragma once

#include <QByteArray>
#include <QString>

namespace tessarune::demo {

/// The whole file. Throws `std::runtime_error` when it cannot be read.
QByteArray readFile(const QString& path);

/// Replaces the file atomically, for its owner's eyes only, and makes its folder if need be. Throws
/// `std::runtime_error` when it cannot be written.
void writeFile(const QString& path, const QByteArray& content);

} // namespace tessarune::demo
