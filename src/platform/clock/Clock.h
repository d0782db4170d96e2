#pragma once

#include "platform/Living.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <random>

class QObject;

namespace tessarune {

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// The one source of time, timers and random draws. Main thread only.
class Clock : public Living<Clock> {
public:
    /// Names a scheduled call: its due time, then its place among the calls of that time.
    using Ticket = std::pair<Milliseconds, quint64>;

    virtual ~Clock() = default;

    /// Local wall-clock time. It jumps when the device's clock is set.
    virtual QDateTime now() const = 0;
    /// Time since the clock was built. It never jumps; timers run on it.
    virtual Milliseconds elapsed() const = 0;

    /// A uniform draw in [0, 1).
    double random();

    /// Calls once after `delay`, unless `context` has gone by then. For a call that can be stopped, see `Timer`.
    void after(Milliseconds delay, const QObject* context, std::function<void()> call);

    Ticket schedule(Milliseconds due, std::function<void()> call);
    void cancel(const Ticket& ticket);

protected:
    explicit Clock(quint64 seed) : generator_(seed) {}

    std::optional<Milliseconds> nextDue() const;
    /// Runs the earliest scheduled call.
    void runNext();
    virtual void nextDueChanged() {}

private:
    std::map<Ticket, std::function<void()>> calls_;
    quint64 scheduled_ = 0;
    std::mt19937_64 generator_;
};

} // namespace tessarune
