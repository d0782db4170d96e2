#pragma once

#include <QtGlobal>

#include <chrono>

namespace tessarune {

/// Held for as long as the player waits for the real world: an answer, a transfer, a worker. A simulated clock lets
/// no time pass meanwhile, so that a test sees a network without delay. Main thread only.
class PendingIo {
public:
    using Patience = std::chrono::milliseconds;

    PendingIo();
    ~PendingIo();
    Q_DISABLE_COPY_MOVE(PendingIo)

    /// Tells that something arrived, and more is to come.
    void progressed();

    /// Whether anything is awaited that began or progressed within the last `patience` of real time.
    static bool isAnyAlive(Patience patience);

private:
    std::chrono::steady_clock::time_point lastProgress_;
};

} // namespace tessarune
