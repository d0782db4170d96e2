#pragma once

#include <stdexcept>

namespace tessarune {

/// Gives a long-lived object its `instance()`. The object belongs to whoever built it: `instance()` creates nothing.
template <class T>
class Living {
public:
    Living(const Living&) = delete;
    Living& operator=(const Living&) = delete;

    static T& instance() {
        if (!living_)
            throw std::logic_error("instance() of an object that has not been built");
        return static_cast<T&>(*living_);
    }
    static bool exists() { return living_ != nullptr; }

protected:
    Living() { living_ = this; }
    ~Living() {
        if (living_ == this)
            living_ = nullptr;
    }

private:
    static inline Living* living_ = nullptr;
};

} // namespace tessarune
