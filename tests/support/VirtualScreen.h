#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>

#include <chrono>

struct _XDisplay;

namespace tessarune::test {

/// The monotonic clock that Qt stamps its log lines with ("%{time boot}").
using Instant = std::chrono::steady_clock::time_point;

/// An X server of its own, at the size that the player was designed for, and a pointer that moves on it.
class VirtualScreen {
public:
    static constexpr QSize SIZE{1280, 800};

    VirtualScreen();
    ~VirtualScreen();

    /// What DISPLAY must say to show here.
    QString name() const { return name_; }

    /// Presses, holds as a finger does, and releases; gives the time of the release.
    Instant tap(QPoint at);
    /// Presses, moves by `by` in a quarter of a second, and releases.
    void drag(QPoint from, QPoint by);
    /// What the screen shows now.
    QImage grab(QRect area) const;

private:
    QProcess server_;
    QString name_;
    _XDisplay* display_ = nullptr;
};

} // namespace tessarune::test
