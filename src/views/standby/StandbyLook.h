#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

class Store;

/// How the standby screen looks on this device. The settings window writes it; the standby screen reads it.
struct StandbyLook {
    Q_GADGET
    QML_VALUE_TYPE(standbyLook)
    Q_PROPERTY(double position MEMBER position)
    Q_PROPERTY(QColor color_bg MEMBER color_bg)
    Q_PROPERTY(double alpha_color MEMBER alpha_color)
    Q_PROPERTY(QColor color_font MEMBER color_font)
    Q_PROPERTY(bool show_grp_date MEMBER show_grp_date)
    Q_PROPERTY(bool show_grp_heure MEMBER show_grp_heure)
    Q_PROPERTY(bool show_grp_titre MEMBER show_grp_titre)

public:
    /// The defaults, unless the store holds a position.
    static StandbyLook readFrom(const Store& config);
    void writeTo(Store& config) const;

    bool operator==(const StandbyLook&) const = default;

    /// The share of the free height that lies above the information band.
    double position = 0.5;
    /// The band's fill, and its opacity.
    QColor color_bg = Qt::black;
    double alpha_color = 0.5;
    QColor color_font = Qt::white;
    bool show_grp_date = true;
    bool show_grp_heure = true;
    bool show_grp_titre = true;
};

} // namespace tessarune
