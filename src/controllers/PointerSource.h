#pragma once

#include <QPoint>

namespace tessarune {

/// The mouse or the last touch, as the application's window knows it.
class PointerSource {
public:
    virtual QPoint position() const = 0;

protected:
    ~PointerSource() = default;
};

} // namespace tessarune
