/*
 * Checks which view the root shows as the fallback mode comes and goes, and that typing the access
 * code opens the debug console.
 */
#include "ViewMain.h"
#include "platform/console/LogChannel.h"
#include "support/screen/ScreenTest.h"

namespace tessarune::test {
namespace {

using enum ViewMain::State;

struct RootView : ScreenTest {
    ViewMain::State state() { return application().viewMain().state(); }
};

TEST_F(RootView, FallbackChangesTheViewOnlyWhileNobodyIsLoggedIn) {
    // With the service gone before the start, nobody can log in, and the player opens in fallback
    // mode.
    shop.service.goAway();
    openHome();
    EXPECT_TRUE(core().isSecoursMode);
    EXPECT_EQ(state(), Player);

    shop.service.comeBack();
    core().setSecoursMode(false);
    EXPECT_EQ(state(), Login);
    screen().settle();
    EXPECT_TRUE(core().isUserLogged);

    // Now a user is logged in, so leaving the fallback stays on the player instead of going to the
    // login.
    core().setSecoursMode(true);
    core().setSecoursMode(false);
    EXPECT_EQ(state(), Player);
}

TEST_F(RootView, TheAccessCodeOpensTheDebugConsole) {
    shop.settings.consoleCode = "wxyz";
    shop.restart();
    openHome();
    // The first two letters are a false start. The code must be recognised in the latest letters:
    // wx, then wxy, then z.
    screen().type("wxwxy");
    EXPECT_FALSE(screen().shows("DebugConsole"));
    screen().type("z");

    screen().tap("bp_queue");
    const QueueItem& last = *shop.player().listQueueItems().items().last();
    // The console shows its lines after whatever wrote them, so on a busy machine the last one may come later.
    const QString lastLine = QString("%1s - %2").arg(last.duration).arg(last.label);
    EXPECT_TRUE(waitUntil([&] { return screen().text("DebugConsole").contains(lastLine); }, 5s));
    screen().screenshot("DebugConsole");

    Recorded standby(core(), RadioEvents::IS_INACTIVE_ON);
    screen().tap("bp_standby");
    // The standby event is awaited within 3.5 seconds of simulated time after the tap.
    shop.clock.advance(3500ms);
    EXPECT_EQ(standby.count(), 1);
}

} // namespace
} // namespace tessarune::test
