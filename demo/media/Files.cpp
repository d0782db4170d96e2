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

QJsonDocument readJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path + ": " + file.errorString());
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull())
        fail(QString("%1: %2 at byte %3").arg(path, error.errorString()).arg(error.offset));
    return document;
}

void makeFolderOf(const QString& path) {
    if (!QFileInfo(path).dir().mkpath("."))
        fail("cannot create the folder of " + path);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    makeFolderOf(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        fail(path + ": " + file.errorString());
}

QString md5Of(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

} // namespace tessarune::demo
