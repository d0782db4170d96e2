#include "demo/net/LoopbackPort.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace tessarune::demo {
namespace {

[[noreturn]] void giveUp(int socket, quint16 port) {
    const int error = errno;
    close(socket);
    throw std::system_error(error, std::generic_category(), "cannot listen on port " + std::to_string(port));
}

/// Sockets that all allow address reuse may share a port, as long as only one of them listens.
int bindShared(quint16 port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        giveUp(socket, port);
    return socket;
}

quint16 portOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

} // namespace

LoopbackPort::LoopbackPort(quint16 wanted) : keeper_(bindShared(wanted)), number_(portOf(keeper_)) {}

LoopbackPort::~LoopbackPort() {
    close(keeper_);
}

int LoopbackPort::listen() const {
    const int socket = bindShared(number_);
    if (::listen(socket, SOMAXCONN) != 0)
        giveUp(socket, number_);
    return socket;
}

} // namespace tessarune::demo
