#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

namespace tessarune::demo {

/// Ends the generation: `main` prints the reason and fails the build.
[[noreturn]] void fail(const QString& reason);

QByteArray readFile(const QString& path);
QJsonDocument readJson(const QString& path);
/// Creates the folders that `path` lies in, too.
void writeFile(const QString& path, const QByteArray& bytes);
QString md5Of(const QByteArray& bytes);

} // namespace tessarune::demo
