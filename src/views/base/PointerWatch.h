#pragma once

#include "controllers/PointerSource.h"

#include <QObject>

class QWindow;

namespace tessarune {

/// Follows the mouse and the fingers over a window, whichever item takes them.
class PointerWatch final : public QObject, public PointerSource {
public:
    explicit PointerWatch(QWindow& window);

    QPoint position() const override { return position_; }
    quint64 presses() const override { return presses_; }

private:
    bool eventFilter(QObject* window, QEvent* event) override;

    QPoint position_;
    quint64 presses_ = 0;
};

} // namespace tessarune
