#pragma once

#include "support/SimulatedClock.h"
#include "support/demo/ScriptedServer.h"

namespace tessarune::test {

/// A peer that sends a little, now and then, on the test's clock: into the newest open connection of a
/// `ScriptedServer` whose request `into` accepts (any by default). After each piece it waits until the other end has
/// read it, so the player judges the pace that the test means, whatever the machine's load.
class Trickle {
public:
    using Into = std::function<bool(const ScriptedServer::Request&)>;

    Trickle(ScriptedServer& server, SimulatedClock& clock, Into into = {})
        : server_(server), clock_(clock), into_(std::move(into)) {}

    /// Writes `bytes` into that connection and waits until they have been read. False when there is none, once the
    /// player's transfers have had time to send their requests, or the peer has not read them within a minute of real
    /// time.
    [[nodiscard]] bool send(const QByteArray& bytes);

    /// Sends the next `size` bytes of `body` to that connection, each connection from the start.
    [[nodiscard]] bool sendNext(qint64 size);

    /// Sends `size` bytes at once and then after each `step` of the clock, until `done` holds or `limit` has passed;
    /// gives the time that passed. A step ends early when `done` comes to hold, and a piece with no open connection is
    /// skipped.
    Milliseconds every(Milliseconds step, qint64 size, const std::function<bool()>& done, Milliseconds limit = 5min);

    /// Waits until all that was written to `socket` has been read at its other end: taken by a peer in this process
    /// from its socket, or acknowledged by one elsewhere. False after `limit` of real time.
    [[nodiscard]] static bool waitUntilRead(QTcpSocket& socket, Milliseconds limit = 60s);

    /// What `sendNext` gives, such as an MP3 file after its head. Filler bytes when empty.
    QByteArray body;

private:
    const ScriptedServer::Request* target();
    /// Waits for the request of a transfer that the player has just begun.
    const ScriptedServer::Request* awaitTarget();
    bool write(const ScriptedServer::Request& request, const QByteArray& bytes);

    ScriptedServer& server_;
    SimulatedClock& clock_;
    Into into_;
    QHash<const QTcpSocket*, qint64> sent_;
};

} // namespace tessarune::test
