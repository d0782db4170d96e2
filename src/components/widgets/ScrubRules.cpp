/*
 * Does the arithmetic of the scrub bars and holds their grabs; it keeps no state.
 */
#include "components/widgets/ScrubRules.h"

#include <cmath>

namespace tessarune {

// Negative, infinite and NaN values read "0:00"; 3725 reads "1:02:05" and 90061, past 24 hours,
// "1:01:01".
QString ScrubRules::formatTimeValue(double seconds) {
    // Rounded before it is split, or 59.5 s would read "0:00".
    const qint64 whole = std::isfinite(seconds) ? std::max(0LL, std::llround(seconds)) : 0;
    const QTime time = QTime(0, 0).addSecs(int(whole % (24 * 3600)));
    return time.toString(time.hour() == 0 ? "m:ss" : "H:mm:ss");
}

// The thumb travels `track - thumb`: halfway on a track of 100 with a thumb of 20 gives 60. An
// empty range gives the thumb alone.
double ScrubRules::areaSize(double value, double minimum, double maximum, double track, double thumb) {
    const double range = maximum - minimum;
    return thumb + (range > 0 ? (value - minimum) * (track - thumb) / range : 0);
}

void ScrubRules::holdPress(QQuickItem* slider) {
    slider->setKeepMouseGrab(true);
    slider->setKeepTouchGrab(true);
}

} // namespace tessarune
