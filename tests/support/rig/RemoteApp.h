#pragma once

#include "platform/Value.h"
#include "platform/mqtt/MqttClient.h"

namespace tessarune::test {

class Shop;

/// The demo shop's remote-control application, on the real broker, which it starts. Build it before the login, or
/// the player finds no broker and waits 30 seconds. No simulated time passes in any of its operations.
class RemoteApp {
public:
    struct Publication {
        /// What follows the player's base topic: "/out/state".
        QString topic;
        /// With its members sorted by key.
        Record message;
        /// As it was sent.
        QByteArray payload;
    };

    explicit RemoteApp(Shop& shop);

    /// Sends a command with the right key.
    void command(const QString& name, Record fields = {});
    /// Returns once the player has read the payload and the service has answered what that caused.
    void send(const QByteArray& payload);
    /// Does not wait.
    void post(const QByteArray& payload);
    /// Everything that the player has published since the last call.
    QList<Publication> takePublications();

private:
    Shop& shop_;
    MqttClient client_;
    QList<Publication> received_;
};

} // namespace tessarune::test
