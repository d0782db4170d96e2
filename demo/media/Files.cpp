/*
 * Reads and writes whole files for the media generation; failures leave through fail as an
 * exception that names the path.
 */
#include "Files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace tessarune::demo {

void fail(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path + ": " + file.errorString());
    return file.readAll();
}

QJsonDocument readJson(const QString& path) {
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(readFile(path), &error);
    // A syntax error gives a null document, whereas an empty object or array is not null and
    // passes.
    if (document.isNull())
        fail(QString("%1: %2 at byte %3").arg(path, error.errorString()).arg(error.offset));
    return document;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    if (!QFileInfo(path).dir().mkpath("."))
        fail("cannot create the folder of " + path);
    QFile file(path);
    // Flushing here brings out errors, such as a full disk, that closing in the destructor would
    // not report.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        fail(path + ": " + file.errorString());
}

QString md5Of(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

} // namespace tessarune::demo
