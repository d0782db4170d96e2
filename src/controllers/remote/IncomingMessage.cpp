#include "controllers/remote/IncomingMessage.h"

#include "platform/Json.h"

#include <QRegularExpression>

namespace tessarune {
namespace {

IncomingMessage::Verdict judge(const Record& command, const QString& commandKey) {
    if (!command.contains("cmd"))
        return IncomingMessage::NoCommand;
    if (!command.contains("k1"))
        return IncomingMessage::NoKey;
    const bool keyIsRight = !commandKey.isEmpty() && command["k1"].toText() == commandKey;
    return keyIsRight || command["cmd"] == Value("fullinfo") ? IncomingMessage::Accepted : IncomingMessage::WrongKey;
}

QString withKeyMasked(Record command) {
    command.set("k1", IncomingMessage::MASK);
    return QString::fromUtf8(Json::write(command));
}

/// In a payload that is not a well-formed command, nobody can tell where a key ends.
QString cutAtKey(const QByteArray& payload) {
    static const QRegularExpression fromKeyOn(R"((k1["']?\s*[:=]).*)", QRegularExpression::CaseInsensitiveOption);
    return QString::fromUtf8(payload).simplified().replace(fromKeyOn, QString("\\1") + IncomingMessage::MASK);
}

} // namespace

IncomingMessage IncomingMessage::read(const QByteArray& payload, const QString& commandKey) {
    IncomingMessage message;
    if (const std::optional<Value> json = Json::read(payload)) {
        message.command = json->toRecord();
        message.verdict = judge(message.command, commandKey);
    }
    message.maskedText = message.command.contains("k1") ? withKeyMasked(message.command) : cutAtKey(payload);
    if (!commandKey.isEmpty())
        message.maskedText.replace(commandKey, MASK);
    return message;
}

} // namespace tessarune
