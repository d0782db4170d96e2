/*
 * Feeds the standby window with a look read once at construction, a slideshow, and date and track
 * texts that core and player events renew. Two chained timers give memory back while it stays
 * open.
 */
#pragma once

#include "controllers/StandbyLook.h"
#include "platform/clock/Timer.h"
#include "views/base/WindowPresenter.h"
#include "views/standby/Slideshow.h"

#include <QColor>

namespace tessarune {

/// The standby screen. It stays until the core sees the pointer move.
class PopInactivePresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    /// The share of the free height that lies above the information band.
    Q_PROPERTY(double position READ position CONSTANT)
    /// The band's fill, with its opacity.
    Q_PROPERTY(QColor color_bg READ fill CONSTANT)
    Q_PROPERTY(QColor color_font READ ink CONSTANT)
    Q_PROPERTY(bool show_grp_date READ showsDate CONSTANT)
    Q_PROPERTY(bool show_grp_heure READ showsTime CONSTANT)
    Q_PROPERTY(bool show_grp_titre READ showsTitle CONSTANT)
    Q_PROPERTY(tessarune::Slideshow* background READ background CONSTANT)
    Q_PROPERTY(QString logo MEMBER logo_ CONSTANT)
    Q_PROPERTY(QString text_date MEMBER date_ NOTIFY dateChanged)
    Q_PROPERTY(QString text_titre MEMBER title_ NOTIFY trackChanged)
    Q_PROPERTY(QString text_artiste MEMBER artist_ NOTIFY trackChanged)
    Q_PROPERTY(QString src_image MEMBER cover_ NOTIFY trackChanged)

public:
    explicit PopInactivePresenter(const ViewContext& context);

    double position() const { return look_.position; }
    QColor fill() const;
    QColor ink() const { return QColor::fromRgb(look_.textColor); }
    bool showsDate() const { return look_.showsDate; }
    bool showsTime() const { return look_.showsTime; }
    bool showsTitle() const { return look_.showsTitle; }
    Slideshow* background() { return &background_; }

signals:
    void dateChanged();
    void trackChanged();

private:
    // Called at each TIMER_SECOND, so the date turns over when midnight passes.
    void showDate();
    // Emits trackChanged even for unchanged texts; the constructor sets cover_ just before, and
    // the same signal covers it.
    void showTrack(const QString& title, const QString& artist);

    // Stays declared before background_, whose initialiser reads the picture folder from it.
    StandbyLook look_;
    Slideshow background_;
    QString logo_, date_, title_, artist_, cover_;
    // Each loaded track starts givingBack_ again; only when it runs out does it start trimming_.
    Timer givingBack_, trimming_;
};

} // namespace tessarune
