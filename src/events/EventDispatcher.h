#pragma once

#include "events/Subscription.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace tessarune {

/// The payload of an event that carries nothing.
struct NoPayload {};

/// The name of an event or a command, with the type of its payload. The type need only be declared here, so a name
/// may carry a record of a higher layer. No two names have the same text.
template <class Payload = NoPayload>
struct EventName {
    std::string_view text;
};

/// The object on whose behalf an event is sent; null when there is none, or when it has gone since.
using Caller = QPointer<const QObject>;

/// Delivers events synchronously: higher priority first, then in the order of listening. A listener added during a
/// dispatch does not hear that event; one whose subscription ends during it is not called any more.
///
/// A method listens once to a name on a given receiver: listening again changes nothing, not even the priority, and
/// gives a subscription to the same listening, which either subscription ends. A function object cannot be told from
/// another, so each of those listens on its own.
class EventDispatcher {
public:
    EventDispatcher() = default;
    Q_DISABLE_COPY_MOVE(EventDispatcher)

    /// The handler takes `(datas, caller)`, `(datas)` or nothing.
    template <class Payload, class Handler>
    Subscription listen(EventName<Payload> name, Handler handler, int priority = 0) {
        return attach(
            name.text, priority,
            [handler = std::move(handler)](const void* datas, const Caller& caller) {
                deliver(*static_cast<const Payload*>(datas), caller, handler);
            },
            Identity());
    }

    template <class Payload, class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method>
    auto listen(EventName<Payload> name, Receiver* receiver, Method method, int priority = 0) -> Subscription {
        const Identity identity{receiver, typeid(Method), bytesOf(method)};
        if (Subscription again = find(name.text, identity); again.isActive())
            return again;
        return attach(
            name.text, priority,
            [receiver, method](const void* datas, const Caller& caller) {
                deliver(*static_cast<const Payload*>(datas), caller, method, receiver);
            },
            identity);
    }

    template <class Payload>
    void dispatch(EventName<Payload> name, const std::type_identity_t<Payload>& datas, const Caller& caller = {}) {
        send(name.text, &datas, caller);
    }

    void dispatch(EventName<> name) { dispatch(name, {}); }

private:
    friend struct Listener;
    using Call = std::function<void(const void* datas, const Caller& caller)>;

    /// Which method of which receiver a listener calls; none for a function object.
    struct Identity {
        const void* receiver = nullptr;
        std::type_index method = typeid(void);
        std::string bytes;

        bool operator==(const Identity&) const = default;
    };

    /// Two pointers to the same member function are stored alike, so their bytes tell them apart.
    template <class Method>
    static std::string bytesOf(const Method& method) {
        return std::string(reinterpret_cast<const char*>(&method), sizeof(Method));
    }

    template <class Payload, class... Target>
    static void deliver(const Payload& datas, const Caller& caller, const Target&... target) {
        if constexpr (std::is_invocable_v<const Target&..., const Payload&, const Caller&>)
            std::invoke(target..., datas, caller);
        else if constexpr (std::is_invocable_v<const Target&..., const Payload&>)
            std::invoke(target..., datas);
        else
            std::invoke(target...);
    }

    Subscription attach(std::string_view name, int priority, Call call, Identity identity);
    /// The listening of that identity to that name, or an inactive subscription.
    Subscription find(std::string_view name, const Identity& identity) const;
    void send(std::string_view name, const void* datas, const Caller& caller);

    std::map<std::string_view, QList<std::weak_ptr<Listener>>> listeners_;
};

} // namespace tessarune
