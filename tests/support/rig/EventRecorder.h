#pragma once

#include "events/EventDispatcher.h"

#include <QStringList>

namespace tessarune::test {

/// Keeps what one event has carried.
template <class Payload>
class Recorded {
public:
    Recorded(EventDispatcher& bus, EventName<Payload> event)
        : listening_(bus.listen(event, [this](const Payload& datas, const Caller& caller) {
              payloads.append(datas);
              callers.append(caller.data());
          })) {}
    Q_DISABLE_COPY_MOVE(Recorded)

    qsizetype count() const { return payloads.size(); }

    QList<Payload> payloads;
    QList<const QObject*> callers;

private:
    Subscription listening_;
};

/// Keeps the order in which several events have come.
class EventOrder {
public:
    template <class... Payloads>
    explicit EventOrder(EventDispatcher& bus, EventName<Payloads>... events) {
        (watch(bus, events), ...);
    }
    Q_DISABLE_COPY_MOVE(EventOrder)

    /// The names heard since the last call.
    QStringList take() { return std::exchange(names_, {}); }

private:
    template <class Payload>
    void watch(EventDispatcher& bus, EventName<Payload> event) {
        listening_ += bus.listen(event, [this, event] { names_.append(QString::fromUtf8(event.text)); });
    }

    QStringList names_;
    Subscriptions listening_;
};

} // namespace tessarune::test
