#pragma once

#include <memory>
#include <vector>

namespace tessarune {

struct Listener;

/// Keeps one listener attached; the listening ends with its holder. It may outlive the dispatcher.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Listener> listener) : listener_(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { end(); }

    void end();
    /// The listener still hears its events.
    bool isActive() const;

private:
    std::shared_ptr<Listener> listener_;
};

/// Subscriptions that end together, such as those of a screen while it is shown.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { held_.push_back(std::move(subscription)); }
    void clear() { held_.clear(); }
    bool isEmpty() const { return held_.empty(); }

private:
    std::vector<Subscription> held_;
};

} // namespace tessarune
