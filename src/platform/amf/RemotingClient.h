#pragma once

#include "platform/amf/RemotingPacket.h"
#include "platform/http/HttpTransfer.h"

#include <deque>
#include <functional>

namespace tessarune {

class HttpClient;

/// Calls the methods of an AMF remoting gateway.
///
/// Calls are sent one at a time, so they reach the service and are answered in the order made. Each is sent at most
/// once, whatever became of the one before, and fails as unreachable when its whole answer has not come within 60
/// seconds, or when less than 32 KiB of it arrive in 30 seconds.
class RemotingClient {
public:
    using Handler = std::function<void(const RemotingAnswer& answer)>;

    /// `gatewayUrl` is an https address. Calls carry passwords, so with any other they fail without being sent.
    RemotingClient(HttpClient& http, const QString& gatewayUrl);
    Q_DISABLE_COPY_MOVE(RemotingClient)

    /// Calls `method` ("service.method"). `handler` runs exactly once, from the event loop, unless the client is
    /// destroyed first; it may make calls and may destroy the client.
    void call(const QString& method, const ValueList& arguments, Handler handler);

private:
    struct Call {
        QByteArray request;
        Handler handler;
    };

    void sendFirst();
    void answerFirst(const HttpResult& result);

    HttpClient& http_;
    QString gatewayUrl_;
    std::deque<Call> calls_;
    HttpTransfer transfer_;
};

} // namespace tessarune
