#pragma once

#include "support/rig/Shop.h"

namespace tessarune::test {

/// The two seconds of the hour that a started core has drawn, as it tells them on the console.
struct Offsets {
    explicit Offsets(const Shop& shop)
        : changeOfHour(drawn(shop, "random_delay_hour_sec: ")), prefetch(drawn(shop, "random_getplaylist_hsec: ")) {}

    /// The time, for `Shop::advanceTo`, that lies so many seconds into that hour.
    static QString at(int hour, int second) { return QTime(hour, 0).addSecs(second).toString(); }

    int changeOfHour;
    int prefetch;

private:
    static int drawn(const Shop& shop, const QString& label) {
        return shop.logged(label).value(0).mid(label.size()).toInt();
    }
};

} // namespace tessarune::test
