/*
 * Keeps the listeners of each event name sorted by priority and calls them in turn. The lists hold
 * weak pointers and the subscriptions strong ones, so a listener goes with its last holder and
 * `attach` later sweeps out the expired entry. The `listening` flag silences a listener at once,
 * even while another subscription or a running `send` still holds it.
 */
#include "events/EventDispatcher.h"

#include <algorithm>

namespace tessarune {

struct Listener {
    int priority;
    EventDispatcher::Call call;
    EventDispatcher::Identity identity;
    bool listening = true;
};

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        end();
        listener_ = std::move(other.listener_);
    }
    return *this;
}

void Subscription::end() {
    if (listener_)
        listener_->listening = false;
    listener_.reset();
}

bool Subscription::isActive() const {
    return listener_ && listener_->listening;
}

Subscription EventDispatcher::attach(std::string_view name, int priority, Call call, Identity identity) {
    auto& listeners = listeners_[name];
    // Expired entries must go before the search below, which dereferences `lock()` without a test.
    listeners.removeIf([](const auto& held) { return held.expired(); });
    // Inserting before the first strictly lower priority keeps equals in order of listening: with
    // 5, 0, 0 held, a new 0 goes last and a new 3 second.
    const auto firstLower =
        std::ranges::find_if(listeners, [priority](const auto& held) { return held.lock()->priority < priority; });
    auto listener = std::make_shared<Listener>(Listener{priority, std::move(call), std::move(identity)});
    listeners.insert(firstLower, listener);
    return Subscription(std::move(listener));
}

Subscription EventDispatcher::find(std::string_view name, const Identity& identity) const {
    const auto found = listeners_.find(name);
    if (found == listeners_.end())
        return {};
    for (const auto& held : found->second) {
        if (auto listener = held.lock(); listener && listener->listening && listener->identity == identity)
            return Subscription(std::move(listener));
    }
    return {};
}

void EventDispatcher::send(std::string_view name, const void* datas, const Caller& caller) {
    const auto found = listeners_.find(name);
    if (found == listeners_.end())
        return;
    // A copy, since a listener may listen, stop listening or destroy the dispatcher.
    const auto listeners = found->second;
    for (const auto& held : listeners) {
        if (const auto listener = held.lock(); listener && listener->listening)
            listener->call(datas, caller);
    }
}

} // namespace tessarune
