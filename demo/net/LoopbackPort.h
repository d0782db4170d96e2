#pragma once

#include <QtGlobal>

namespace tessarune::demo {

inline constexpr char LOOPBACK[] = "127.0.0.1";

/// Keeps a loopback port for a server that comes and goes. While that server is away, connections are refused and the
/// system hands the port to nobody else.
class LoopbackPort {
public:
    /// Takes a free port when `wanted` is 0. Throws `std::runtime_error` when the port is in use.
    explicit LoopbackPort(quint16 wanted = 0);
    ~LoopbackPort();
    Q_DISABLE_COPY_MOVE(LoopbackPort)

    quint16 number() const { return number_; }
    /// A new socket that listens on the port; the caller closes it.
    int listen() const;

private:
    int keeper_;
    quint16 number_;
};

} // namespace tessarune::demo
