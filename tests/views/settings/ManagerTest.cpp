/*
 * Tests the manager's pages behind the keypad: entering the code, choosing which features the
 * shop's staff may use, and clearing and renewing the code. The rights are saved as a row of 16
 * characters, 1 for allowed and 0 for not, and take effect after the player restarts. The tests
 * follow a change from the tapped box to the text stored by the service, then to the exit of the
 * player and the screen after a relaunch.
 */
#include "views/settings/SettingsScreen.h"

namespace tessarune::test {
namespace {

class ManagerPages : public SettingsScreen {
protected:
    void openKeypad() {
        openSettings();
        screen().tap("grp_admin");
    }
    void key(const QString& keys) {
        // Each character needs a key of its own on the screen, including the * and # found in some
        // codes.
        for (const QChar each : keys)
            screen().tap(QString("key") + each);
    }
    void enter(const QString& code) {
        key(code);
        screen().tap("bp_pass_valide");
    }
    /// Of the demo's key, on 2 March.
    const QString resetCode = "*7107#2";
};

TEST_F(ManagerPages, ChangedRightsHideTheirFeaturesAfterTheRestart) {
    shop.service.setAccount({{"CCC_ADMIN_PARAMS", "0011111111111110"}});
    openHome();
    ASSERT_TRUE(screen().shows("grp_volumes_prg"));
    openSettings();
    screen().fill("_ti_login", "kept");
    screen().tap("grp_admin");
    EXPECT_TRUE(screen().shows("lbl_enter_admin"));

    key("123456789");
    // Nine keys were tapped but eight dots show: the input takes no more than eight characters.
    EXPECT_EQ(screen().property("ti_input", "displayText"), "••••••••");
    portray("PopUpParams_pass");
    screen().tap("bp_pass_valide");
    expectAlert(qtTrId("params_wrong_password"));
    key("129");
    screen().tap("bp_del");
    screen().tap("bp_pass_cancel");
    EXPECT_EQ(screen().text("_ti_login"), "kept");
    screen().tap("grp_admin");
    enter("34");

    // Without a change there is no question.
    screen().tap("bp_admin_valide");
    // Saved straight away, since nothing was changed. This call is the 1 that the count further
    // down still has to show after the question is answered with no.
    EXPECT_EQ(shop.service.calls("adminParamsSave").size(), 1);
    screen().tap("grp_admin");
    enter(demo::DemoShop::PIN);

    screen().tap("cb_all");
    // The common box clears the features but leaves the basic settings ticked.
    EXPECT_FALSE(isTicked("cb_genre"));
    EXPECT_TRUE(isTicked("cb_basic_params"));
    screen().tap("bp_admin_cancel");
    screen().tap("grp_admin");
    enter(demo::DemoShop::PIN);
    EXPECT_TRUE(isTicked("cb_all")) << "the boxes are filled anew";
    screen().tap("cb_vol_manager");
    EXPECT_FALSE(isTicked("cb_all"));
    portray("PopUpParams_admin");
    screen().tap("cb_basic_params");
    screen().tap("bp_admin_valide");
    screen().tap("alert_no");
    EXPECT_EQ(shop.service.calls("adminParamsSave").size(), 1);

    stallService("adminParamsSave");
    screen().tap("bp_admin_valide");
    screen().tap("alert_yes");
    screen().tap("bp_admin_valide");
    // The save is still waiting for its answer, and the player must not exit before it has
    // arrived.
    EXPECT_FALSE(shop.device().runtime.exited);
    releaseService();
    EXPECT_TRUE(shop.device().runtime.exited);
    // Of the old value, the characters at positions 12 and 14, counted from 0, have turned to 0
    // for the two boxes. The first two and the last belong to no box and stay as they were.
    EXPECT_EQ(stored("CCC_ADMIN_PARAMS"), "0011111111110100");

    relaunch();
    EXPECT_FALSE(screen().shows("grp_volumes_prg"));
    EXPECT_FALSE(screen().item("bp_settings").isEnabled());
}

TEST_F(ManagerPages, ARestartThatCannotStartThePlayerAgainSaysSoAndThePlayerGoesOn) {
    openHome();
    shop.device().runtime.canRelaunch = false;
    openKeypad();
    enter(demo::DemoShop::PIN);
    screen().tap("cb_vol_manager");
    screen().tap("bp_admin_valide");
    screen().tap("alert_yes");
    portray("PopUpParams_restart_failed");
    expectAlert(qtTrId("params_restart_failed"));
    EXPECT_FALSE(shop.device().runtime.exited);
    // The rights were saved before the restart failed, so they are kept even though the player
    // goes on running.
    EXPECT_EQ(shop.service.calls("adminParamsSave").size(), 1);
}

TEST_F(ManagerPages, EachBoxIsItsOwnRight) {
    // The order matters: the box at index 0 stands for character 2 of the rights, the next for
    // character 3, and so on up to 14.
    const QStringList boxes{"cb_genre",          "cb_favoris",   "cb_player",      "cb_mode_basic_amb",
                            "cb_mode_basic_sug", "cb_mode_grid", "cb_mode_web",    "cb_mode_basic_ruzizi",
                            "cb_msg_fix",        "cb_annonces",  "cb_vol_manager", "cb_recherche",
                            "cb_basic_params"};
    openHome();
    openKeypad();
    enter(demo::DemoShop::PIN);
    for (qsizetype box = 0; box < boxes.size(); ++box) {
        screen().tap(boxes[box]);
        screen().tap("bp_admin_valide");
        screen().tap("alert_yes");
        // The zeros add up, because the boxes cleared earlier stay cleared. At index 2 the text is
        // "11", then "000", then ones up to 16 characters.
        EXPECT_EQ(stored("CCC_ADMIN_PARAMS"), ("11" + QString(box + 1, '0')).leftJustified(16, '1'));
    }
}

TEST_F(ManagerPages, TheDaysResetCodeClearsThePinAndTheNextCodeBecomesIt) {
    openHome();
    openKeypad();
    enter(resetCode);
    expectAlert(qtTrId("params_password_clear"));
    EXPECT_EQ(stored("CCC_ADMIN_PADPASS"), "");

    screen().tap("grp_admin");
    EXPECT_TRUE(screen().shows("lbl_enter_default"));
    portray("PopUpParams_first_pin");
    stallService("adminParamsSave");
    // With no PIN set, whatever is entered here opens the rights and is saved as the new PIN.
    enter("#05");
    EXPECT_TRUE(screen().shows("rights"));
    releaseService();
    EXPECT_TRUE(screen().shows("bp_save"));
    EXPECT_EQ(stored("CCC_ADMIN_PADPASS"), "#05");

    // Cleared before the relaunch, so the player starts without a reset key. The day's code is
    // then refused just like a wrong or an empty entry.
    shop.settings.resetKey.clear();
    relaunch();
    openKeypad();
    for (const QString& code : {resetCode, QString("0"), QString()}) {
        enter(code);
        expectAlert(qtTrId("params_wrong_password"));
    }
}

} // namespace
} // namespace tessarune::test
