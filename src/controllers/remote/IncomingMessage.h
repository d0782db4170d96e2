#pragma once

#include "platform/Value.h"

namespace tessarune {

/// What the player makes of a payload on its command topic. Anyone who can reach the broker may have written it.
struct IncomingMessage {
    enum Verdict {
        NotJson,
        NoCommand,
        NoKey,
        /// Never carried out.
        WrongKey,
        /// Carried out unless the key's back-off ignores it.
        RightKey,
        /// "fullinfo", which any key may ask for, outside the back-off.
        Unkeyed
    };

    /// Stands for a key in the console.
    static constexpr char MASK[] = "***";

    /// An account whose `commandKey` is empty accepts nothing but "fullinfo", which any key may ask for.
    static IncomingMessage read(const QByteArray& payload, const QString& commandKey);

    Verdict verdict = NotJson;
    /// The payload's object; empty when it is none.
    Record command;
    /// The payload on one line, with neither the key that it carries nor the account's.
    QString maskedText;
};

} // namespace tessarune
