#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessarune {

/// The place in the device's protected key storage where the player keeps its one key.
class Keyring {
public:
    virtual ~Keyring() = default;

    /// The key; empty when the keyring answers that it has none, nothing when no keyring answers.
    virtual std::optional<QByteArray> read() = 0;
    virtual bool write(const QByteArray& key) = 0;
};

/// The desktop's keyring. Each call waits for it, a short while at most, so it is for start-up only.
class SystemKeyring final : public Keyring {
public:
    explicit SystemKeyring(QString entry) : entry_(std::move(entry)) {}

    std::optional<QByteArray> read() override;
    bool write(const QByteArray& key) override;

private:
    QString entry_;
};

} // namespace tessarune
