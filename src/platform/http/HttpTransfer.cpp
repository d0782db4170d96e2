/*
 * Holds one exchange by shared pointer and stops it when the handle is replaced or destroyed.
 */
#include "platform/http/HttpTransfer.h"

#include "platform/http/HttpExchange.h"

namespace tessarune {

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
    // Its destructor stops the old exchange on return, once the new one is in place.
    const HttpTransfer replaced(std::exchange(exchange_, std::move(other.exchange_)));
    return *this;
}

bool HttpTransfer::isActive() const {
    return exchange_ && exchange_->isActive();
}

void HttpTransfer::abort() {
    if (const auto exchange = std::move(exchange_))
        exchange->stop();
}

} // namespace tessarune
