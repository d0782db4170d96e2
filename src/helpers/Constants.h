#pragma once

#include "helpers/PickItem.h"

namespace tessarune {

struct Settings;

/// A shop's activity, with the colours (24-bit RGB) and the opacity in which it is shown.
struct ActivityItem : PickItem {
    quint32 color_bg = 0x000000;
    quint32 color_text = 0xFFFFFF;
    double alpha = 0.5;
};

/// The fixed pick lists. Their words are the service's own, and are sent as they stand.
namespace Constants {

/// The kinds of an announcement or advertisement slot.
extern const PickList dp_type_creneau;
/// The hosts of the gateway and of the web server.
PickList dp_server(const Settings& settings);
extern const PickList dp_tempo;
/// With or without a voice.
extern const PickList dp_ensemble;
extern const PickList dp_sexe;
extern const PickList dp_langue;
extern const PickList dp_style;
extern const PickList dp_genre;
/// The reserved codes, each framed by "_", then the trades that a shop may choose.
extern const QList<ActivityItem> dp_activity;
/// The kinds of venue for which a radio is recommended.
extern const PickList dp_recommande;

/// The trades of `dp_activity`, without the reserved codes.
QList<ActivityItem> selectableActivities();
/// The row of `dp_activity` with that value; one with the default colours when there is none.
ActivityItem findActivity(const QString& value);

} // namespace Constants
} // namespace tessarune
