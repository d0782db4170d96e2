#pragma once

#include <QQuickItem>

namespace tessarune {

/// What the scrub bars need beyond drawing.
class ScrubRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A duration as "m:ss", or "h:mm:ss" from one hour on; it wraps at 24 hours.
    Q_INVOKABLE static QString formatTimeValue(double seconds);
    /// Height of the area from the bottom of the track up to and including a thumb that stands at `value`.
    Q_INVOKABLE static double areaSize(double value, double minimum, double maximum, double track, double thumb);
    /// Keeps the press under way from the lists around `slider`, until it is released.
    Q_INVOKABLE static void holdPress(QQuickItem* slider);
};

} // namespace tessarune
