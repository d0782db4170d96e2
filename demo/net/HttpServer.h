#pragma once

#include "demo/net/Certificate.h"
#include "demo/net/Http.h"
#include "demo/net/LoopbackPort.h"

#include <list>
#include <memory>
#include <thread>

namespace tessarune::demo {

/// An HTTP or HTTPS server on loopback, with a thread for each connection. It can stop at once, whatever connections
/// are open, and start again on the same port.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Takes a free port, and speaks TLS when given a certificate. Listens once started.
    HttpServer(const std::optional<Certificate>& certificate, Handler handler);
    ~HttpServer();

    quint16 port() const { return port_.number(); }

    void start();
    /// Drops every connection and returns when no handler runs any more; new connections are refused.
    void stop();
    /// Speaks TLS with another certificate from now on; only while stopped.
    void present(const Certificate& certificate);

private:
    class Protocol;
    struct Connection;

    void acceptConnections();

    LoopbackPort port_;
    std::stop_source stopping_;
    std::unique_ptr<Protocol> protocol_;
    int listener_ = -1;
    std::thread acceptor_;
    /// Belongs to the acceptor while that runs.
    std::list<Connection> connections_;
};

} // namespace tessarune::demo
