#include "controllers/remote/IncomingMessage.h"

#include "platform/Json.h"

#include <QRegularExpression>

namespace tessarune {
namespace {

/// Takes the same time for any key of a given length, so that the time of an answer tells a guesser nothing of how
/// much of the key was right.
bool isSameKey(const QString& received, const QString& commandKey) {
    const QByteArray given = received.toUtf8();
    const QByteArray key = commandKey.toUtf8();
    unsigned difference = given.size() == key.size() ? 0 : 1;
    for (qsizetype index = 0; index < key.size(); ++index) {
        const char byte = index < given.size() ? given[index] : '\0';
        difference |= static_cast<unsigned char>(byte ^ key[index]);
    }
    return difference == 0;
}

void judge(IncomingMessage& message, const QString& commandKey) {
    const Record& command = message.command;
    if (!command.contains("cmd")) {
        message.verdict = IncomingMessage::NoCommand;
    } else if (!command.contains("k1")) {
        message.verdict = IncomingMessage::NoKey;
    } else if (command["cmd"] == Value("fullinfo")) {
        message.verdict = IncomingMessage::Unkeyed;
    } else {
        const bool keyIsRight = !commandKey.isEmpty() && isSameKey(command["k1"].toText(), commandKey);
        message.verdict = keyIsRight ? IncomingMessage::RightKey : IncomingMessage::WrongKey;
    }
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
        judge(message, commandKey);
    }
    message.maskedText = message.command.contains("k1") ? withKeyMasked(message.command) : cutAtKey(payload);
    if (!commandKey.isEmpty())
        message.maskedText.replace(commandKey, MASK);
    return message;
}

} // namespace tessarune
