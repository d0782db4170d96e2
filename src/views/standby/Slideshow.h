#pragma once

#include "platform/clock/Timer.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

/// The standby screen's background: the JPEG pictures of a folder in turn, in a new order at each round.
class Slideshow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The standby screen owns it")
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(bool fadingOut READ isFadingOut NOTIFY changed)
    Q_PROPERTY(int fadeDuration READ fadeDuration CONSTANT)

public:
    static constexpr Milliseconds STAY = 10s, FADE = 800ms;

    /// Shows `otherwise` for good when the folder holds no picture at the start.
    Slideshow(Clock& clock, QString folder, QString otherwise);

    QString picture() const { return picture_; }
    bool isFadingOut() const { return fading_.isActive(); }
    static int fadeDuration() { return FADE.count(); }

signals:
    void changed();

private:
    void refill();
    void fadeOut();
    void showNext();

    Clock& clock_;
    const QString folder_;
    /// Taken from the end.
    QStringList toShow_;
    QString picture_;
    Timer staying_{clock_, [this] { fadeOut(); }};
    Timer fading_{clock_, [this] { showNext(); }};
};

} // namespace tessarune
