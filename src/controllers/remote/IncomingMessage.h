#pragma once

#include "platform/Value.h"

namespace tessarune {

/// What the player makes of a payload on its command topic. Anyone who can reach the broker may have written it.
struct IncomingMessage {
    enum Verdict { NotJson, NoCommand, NoKey, WrongKey, Accepted };

    /// Stands for a key in the console.
    static constexpr char MASK[] = "***";

    /// An account whose `commandKey` is empty accepts nothing but "fullinfo", which any key may ask for.
    static IncomingMessage read(const QByteArray& payload, const QString& commandKey);

    Verdict verdict = NotJson;
    /// Whether the command's key was compared with the account's: for every well-formed command but "fullinfo".
    bool keyCompared = false;
    /// The payload's object; empty when it is none.
    Record command;
    /// The payload on one line, with neither the key that it carries nor the account's.
    QString maskedText;
};

} // namespace tessarune
