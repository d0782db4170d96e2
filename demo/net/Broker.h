#pragma once

#include "demo/net/Certificate.h"
#include "demo/net/LoopbackPort.h"
#include "platform/settings/Settings.h"

#include <QTemporaryDir>

#include <memory>

class QProcess;

namespace tessarune::demo {

/// A real Mosquitto on loopback that speaks TLS only and lets in the demo shop (`DemoShop::MQTT_LOGIN`). It ends with
/// this object, or with the thread that started it, however that ends. Needs no event loop.
class Broker {
public:
    /// Starts the broker, on a free port when `port` is 0. Throws `std::runtime_error` when it does not come up.
    explicit Broker(const Certificate& certificate, quint16 port = 0);
    ~Broker();

    Endpoint endpoint() const { return {LOOPBACK, port_.number()}; }

    /// Drops every connection; new ones are refused.
    void stop();
    /// Comes back on the same port, and returns once it accepts connections.
    void start();

    /// Mosquitto's log since the last start, a line for each packet: "Received PINGREQ from wqv101".
    QString log() const;

private:
    void writePasswords() const;

    LoopbackPort port_;
    QTemporaryDir folder_;
    std::unique_ptr<QProcess> process_;
};

} // namespace tessarune::demo
