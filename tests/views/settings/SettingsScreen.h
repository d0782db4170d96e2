/*
 * Gives the settings tests shared steps for opening the form and reading its outcome.
 */
#pragma once

#include "support/screen/ScreenTest.h"

namespace tessarune::test {

class SettingsScreen : public ScreenTest {
protected:
    void openSettings() { screen().tap("bp_settings"); }
    bool isOpen() { return screen().shows("PopUpParams"); }
    bool isTicked(const Target& box) { return screen().property(box, "checked").toBool(); }
    // Compares the whole list, so a second alert fails as much as a missing one.
    void expectAlert(const QString& text) { EXPECT_EQ(shop.takeAlerts(), QStringList(text)); }
    QString stored(const char* column) const { return shop.service.account()[column].toText(); }
};

} // namespace tessarune::test
