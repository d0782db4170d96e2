#pragma once

#include <QPoint>

namespace tessarune {

/// The mouse or the last touch, as the application's window knows it.
class PointerSource {
public:
    virtual QPoint position() const = 0;
    /// How many times the screen has been touched or clicked: a tap on the very spot of the last one moves nothing.
    virtual quint64 presses() const = 0;

protected:
    ~PointerSource() = default;
};

} // namespace tessarune
