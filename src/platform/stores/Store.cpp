#include "platform/stores/Store.h"

#include "platform/Json.h"
#include "platform/console/LogChannel.h"
#include "platform/secrets/Secrets.h"
#include "platform/stores/PrivateFile.h"

#include <QFile>

namespace tessarune {
namespace {

constexpr LogChannel LOG{"Stores"};
constexpr auto SEALED = "$sealed";

} // namespace

Store::Store(QString path, const Secrets& secrets) : path_(std::move(path)), secrets_(secrets) {
    QFile file(path_);
    if (!file.exists())
        return;
    const auto read = file.open(QIODevice::ReadOnly) ? Json::read(file.readAll()) : std::nullopt;
    file.close();
    if (read && read->isRecord())
        values_ = read->toRecord();
    else
        setAside();
}

Value Store::value(QAnyStringView key) const {
    const Value& stored = values_[key];
    if (!stored[SEALED].isText())
        return stored;
    if (const auto clear = secrets_.unseal(QByteArray::fromBase64(stored[SEALED].toText().toLatin1())))
        return Json::read(*clear).value_or(Value());
    LOG.warn("No key at hand opens \"" + key.toString() + "\" of " + path_);
    return {};
}

ValueList Store::jsonList(QAnyStringView key) {
    const Value text = value(key);
    if (text.isNone())
        return {};
    if (const auto list = text.isList() ? text : Json::read(text.toText().toUtf8()); list && list->isList())
        return list->toList();
    setAside();
    remove(key);
    return {};
}

void Store::set(const Record& values) {
    for (const Member& member : values.members())
        values_.set(member.key, member.value);
    write();
}

void Store::remove(QAnyStringView key) {
    if (!contains(key))
        return;
    values_.remove(key);
    write();
}

Value Store::sealed(const Value& value) const {
    return Record{{SEALED, QString::fromLatin1(secrets_.seal(Json::write(value)).toBase64())}};
}

void Store::setAside() {
    QString aside = path_ + ".unreadable";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path_ + ".unreadable-" + QString::number(number);
    LOG.warn(path_ + " is unreadable" + (QFile::rename(path_, aside) ? "; set aside as " + aside : QString()));
}

void Store::write() {
    const QString error = writePrivateFile(path_, Json::write(values_) + '\n');
    // A full disk fails every change until there is room again: one line says so for all of them.
    if (!error.isEmpty() && !std::exchange(isFailing_, true))
        LOG.error("Cannot write " + path_ + ": " + error);
    else if (error.isEmpty() && std::exchange(isFailing_, false))
        LOG.info("Written again: " + path_);
}

} // namespace tessarune
