#pragma once

#include <QLocalServer>
#include <QLockFile>

#include <chrono>

namespace tessarune {

/// The name of the local socket on which the player of `storage` answers: one per user and per storage folder, short
/// enough for any socket path.
QString instanceSocketName(const QString& storage, uint user);

/// Keeps a storage folder to one player. The player that holds the lock file in it listens on a local socket of the
/// user's; a later start on the same storage asks that player to come to the front, and goes. The lock is the
/// system's, so a player that dies, however it dies, leaves nothing that keeps the next start out.
class PlayerInstance final : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        /// This process now holds the storage, and answers later starts.
        Held,
        /// Another player holds it, and has been asked to come to the front.
        Elsewhere,
        /// Another player holds it and did not answer within the time given.
        Unanswered,
        /// The storage takes no lock file, as on a full disk: this process answers later starts all the same, and only
        /// a player that is ending, or does not answer, could be let in beside it.
        Unguarded,
    };

    explicit PlayerInstance(const QString& storage);
    ~PlayerInstance() override;

    /// Takes the storage, or reaches the player that holds it. A holder that answers no start is taken to be ending,
    /// as after a restart, and waited for until `patience` has passed.
    Claim claim(std::chrono::milliseconds patience);

    /// A holder that has stopped answering makes a later start wait for its end rather than send it away: the one
    /// that is to replace it. While held, the lock stays until this object goes.
    void stopAnswering();
    void resumeAnswering();

    const QString& lockPath() const { return lockPath_; }

signals:
    /// A later start on this storage asked this player to come to the front.
    void frontAsked();

private:
    bool askHolderToFront() const;
    /// Removes a lock file that no living process holds.
    bool removeIfAbandoned() const;
    void listen();
    void readRequest(class QLocalSocket* socket);

    QString lockPath_;
    QString socketName_;
    QLockFile lock_;
    QLocalServer server_;
};

} // namespace tessarune
