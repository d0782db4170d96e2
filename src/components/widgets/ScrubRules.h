#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

/// The arithmetic of `VScrubBar`.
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
};

} // namespace tessarune
