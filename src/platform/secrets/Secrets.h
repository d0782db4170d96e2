#pragma once

#include <QByteArrayList>
#include <QString>

#include <optional>

namespace tessarune {

class Keyring;

/// Seals bytes so that they can rest on the disk. The key lives in the keyring or, where none answers, in a file that
/// only its owner can read. A keyring may answer on one day and not on the next, so both keys open what was sealed.
class Secrets {
public:
    /// `keyring` may be null; it is not used after construction.
    Secrets(const QString& keyFile, Keyring* keyring);

    QByteArray seal(const QByteArray& clear) const;
    /// Nothing when the bytes were altered, or sealed under a key that is not at hand.
    std::optional<QByteArray> unseal(const QByteArray& sealed) const;

private:
    /// The first one seals.
    QByteArrayList keys_;
};

} // namespace tessarune
