#pragma once

#include "support/quick/Touchscreen.h"
#include "support/quick/WarningTrap.h"
#include "support/rig/Shop.h"
#include "tq_sorvane_mobile.h"
#include "views/base/WindowStack.h"

namespace tessarune::test {

/// The fixture of every screen test: the real application on a `Shop`, used through its touch screen. Each gesture
/// waits for the answers and pictures that it sets going; no simulated time passes unless the test lets it.
///
///     TEST_F(Blacklist, ...) {
///         shop.service.edit(...);
///         openHome();
///         screen().tap("grp_rechercher");
class ScreenTest : public testing::Test {
protected:
    explicit ScreenTest(const ShopOptions& options = {}) : shop(options) {}

    /// Starts the application on the device as it is.
    void launch();
    /// Starts it on a device that has been in use, up to the home screen with the first track playing.
    void openHome(const QString& login = demo::DemoShop::LOGIN, const QString& password = demo::DemoShop::PASSWORD);
    /// Ends the application and starts it again, up to the home screen: what shows then has come from the service.
    void relaunch();
    /// Ends the application; `launch` starts it again.
    void quit();

    /// Keeps the calls of that method waiting until `releaseService`, without gestures waiting for them.
    void stallService(const QString& method);
    void releaseService();

    /// Leaves the picture of what shows in each language, and checks its texts on the smallest screen too,
    /// whose French picture goes to `fr_FR/small/`.
    void portray(const QString& name);

    Touchscreen& screen() { return screen_.value(); }
    tq_sorvane_mobile& application() { return application_.value(); }
    WindowStack& windows() { return application().windows(); }
    RadioCore& core() const { return shop.core(); }

    WarningTrap warnings;
    Shop shop;
    /// Set before `launch`: `ByTheWindow` shows the screens as a real start does, however stale their layout.
    Touchscreen::Layout layout = Touchscreen::Layout::Forced;

private:
    void waitForMusic();

    std::optional<tq_sorvane_mobile> application_;
    std::optional<Touchscreen> screen_;
};

} // namespace tessarune::test
