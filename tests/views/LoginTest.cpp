/*
 * Drives the login screen from typed input to the player: refusals, stored credentials, the
 * manager's list of accounts, the language, lost credentials and the welcome video. Most tests
 * write to the stores of the test device before they launch the application, because what is
 * stored there decides how it starts. The answers come from a demo service whose log of calls
 * shows what was really sent.
 */
#include "controllers/LocalStores.h"
#include "platform/Json.h"
#include "support/screen/ScreenTest.h"

namespace tessarune::test {
namespace {

using namespace demo::DemoShop;

// One path serves to stall the video, to make it fail and to see that it was requested.
constexpr auto VIDEO = "medias/sorvane/videos/welcome_sorvane2.mp4";

struct LoginScreen : ScreenTest {
    Store& config() { return shop.device().stores.open(LocalStores::CONFIG); }
    // Compares the whole list of alerts, so a second alert fails the test as surely as a missing
    // one.
    void expectAlert(const char* key) { EXPECT_EQ(shop.takeAlerts(), QStringList(qtTrId(key))); }
};

TEST_F(LoginScreen, ChecksWhatIsTypedAndKeepsItAfterARefusal) {
    // Without the welcome video a successful login leads straight to the player screen.
    config().set("welcome_video", false);
    launch();
    portray("ViewLogin");
    screen().tap("bp_connect");
    expectAlert("all_login_missing");
    screen().fill("ti_login", LOGIN);
    screen().tap("bp_connect");
    expectAlert("all_pass_missing");
    // Both refusals so far were decided on the device, without asking the service.
    EXPECT_TRUE(shop.service.calls().isEmpty());

    screen().fill("ti_password", "wrong");
    EXPECT_FALSE(screen().property("ti_password", "displayText").toString().contains("wrong"));
    screen().tap("grp_mask");
    EXPECT_EQ(screen().property("ti_password", "displayText"), "wrong");
    screen().tap("grp_mask");
    screen().tap("bp_connect");
    expectAlert("login_err_forget_pass");
    EXPECT_EQ(screen().property("ti_login", "text"), LOGIN);

    screen().fill("ti_password", PASSWORD);
    screen().tap("bp_connect");
    EXPECT_TRUE(screen().shows("ViewPlayer"));
}

TEST_F(LoginScreen, AManagersListWaitsForAChoice) {
    config().set("welcome_video", false);
    // These credentials would be sent without a tap if there were no list of accounts. The three
    // seconds below leave time for that, and the empty log shows that it did not happen.
    core().saveLocalCredentials("last", "used");
    const ValueList accounts{Record{{"CCC_LOGIN", "other"}, {"CCC_PASS", "x"}},
                             Record{{"CCC_LOGIN", LOGIN}, {"CCC_PASS", PASSWORD}}};
    shop.device().stores.open(LocalStores::MANAGER_LIST).set("ar_logins", QString(Json::write(accounts)));
    launch();
    shop.clock.advance(3s);
    screen().choose("ddl_comptes", LOGIN);
    portray("ViewLogin-manager");
    EXPECT_TRUE(shop.service.calls().isEmpty());

    screen().tap("bp_connect");
    EXPECT_TRUE(core().isUserLogged);
}

// A password that the device holds, from the manager's list or the last login, goes to the service as it is, but the
// screen never holds it: the eye shows only what was typed.
TEST_F(LoginScreen, AStoredPasswordIsSentButNeverShown) {
    config().set("welcome_video", false);
    const QString otherSecret = "other-s3cret";
    const ValueList accounts{Record{{"CCC_LOGIN", "other"}, {"CCC_PASS", otherSecret}},
                             Record{{"CCC_LOGIN", LOGIN}, {"CCC_PASS", PASSWORD}}};
    shop.device().stores.open(LocalStores::MANAGER_LIST).set("ar_logins", QString(Json::write(accounts)));
    launch();
    shop.clock.advance(3s);
    // Walks through every item below the root of the window, visible or not. An item without one
    // of the properties gives an empty string and passes.
    const auto expectNowhereOnScreen = [this](const QString& secret) {
        QList<QQuickItem*> items{screen().window().contentItem()};
        while (!items.isEmpty()) {
            const QQuickItem* item = items.takeLast();
            items += item->childItems();
            for (const char* property : {"text", "displayText"})
                EXPECT_FALSE(item->property(property).toString().contains(secret)) << item->objectName().toStdString();
        }
    };

    screen().choose("ddl_comptes", "other");
    // With a stored password in the field the eye cannot be tapped, and the helper throws.
    EXPECT_THROW(screen().tap("grp_mask"), std::runtime_error);
    expectNowhereOnScreen(otherSecret);
    // Typing replaces the stored password, so the eye works again and shows the two new letters
    // alone.
    screen().tap("ti_password");
    screen().type("ab");
    screen().tap("grp_mask");
    EXPECT_EQ(screen().property("ti_password", "displayText"), "ab");

    screen().choose("ddl_comptes", LOGIN);
    // Another account was chosen while the eye was open. Echo mode 2 is Password in Qt, so the
    // field is hidden once more.
    EXPECT_EQ(screen().property("ti_password", "echoMode").toInt(), 2) << "masked again";
    EXPECT_THROW(screen().tap("grp_mask"), std::runtime_error);
    EXPECT_FALSE(screen().property("ti_password", "text").toString().contains(PASSWORD));
    screen().tap("bp_connect");
    EXPECT_TRUE(core().isUserLogged);
}

// Only a list with an entry in it waits for the manager; what cannot be read as a list is no list.
TEST_F(LoginScreen, LogsInByItselfWithTheStoredCredentialsUnlessThereIsNothingToSend) {
    config().set("welcome_video", false);
    // A full restart with what the device has stored by then, followed by enough time for the
    // login that needs no tap.
    const auto start = [this] {
        quit();
        launch();
        shop.clock.advance(2s);
    };

    start();
    EXPECT_TRUE(shop.takeAlerts().isEmpty());
    EXPECT_EQ(screen().property("ti_login", "text"), "");

    // A login without a password is filled in and complained about, but nothing is sent.
    core().saveLocalCredentials(LOGIN, "");
    start();
    expectAlert("all_pass_missing");
    EXPECT_EQ(screen().property("ti_login", "text"), LOGIN);
    EXPECT_TRUE(shop.service.calls().isEmpty());

    core().saveLocalCredentials(LOGIN, PASSWORD);
    // An empty list, an object in place of a list, and text that does not parse: each must leave
    // the stored login to run as if there were no list.
    for (const char* list : {"[]", R"({"CCC_LOGIN": "other"})", "not JSON"}) {
        SCOPED_TRACE(list);
        shop.device().stores.open(LocalStores::MANAGER_LIST).set("ar_logins", list);
        start();
        EXPECT_FALSE(screen().shows("ddl_comptes"));
        EXPECT_TRUE(waitUntil([this] { return core().isUserLogged; }));
    }
}

TEST_F(LoginScreen, TheChosenLanguageHoldsAcrossARestartAndPicksTheHelp) {
    // Set before the restart, so that the application starts with this host for its help pages.
    shop.settings.helpHost = "help.test";
    quit();
    launch();
    screen().tap("bp_help");
    screen().tap("bmp_main");
    screen().tap("ti_login");
    // The language in use is not offered, only the two others.
    EXPECT_EQ(screen().texts("grp_open"), QStringList({"Français", "Español"}));
    portray("LanguageSelector");
    // A window over the screen covers the column too, which is still open when the window goes.
    screen().tap("bp_lost");
    // The helper throws because the window lies over the column and the tap cannot reach it.
    EXPECT_THROW(screen().tap(named("es_ES").in("grp_open")), std::runtime_error);
    screen().tap(named("bp_cancel").in("PopUpForgetCredentials"));
    screen().tap("es_ES");
    EXPECT_FALSE(screen().shows("grp_open"));
    screen().tap("bp_help");
    // The first page was opened in English, the second after the change to Spanish.
    EXPECT_EQ(shop.device().runtime.opened,
              QStringList({"https://help.test/zedadizu/aide/pdf/tessarune/User_Guide_tessarune.pdf",
                           "http://help.test/zedadizu/aide/appFaq/view/Fr/Global/tutos.html"}));

    quit();
    launch();
    EXPECT_EQ(screen().text("bp_connect"), "Iniciar sesión");
}

TEST_F(LoginScreen, LostCredentialsAreSentOnlyToAKnownAddress) {
    launch();
    screen().tap("bp_lost");
    portray("PopUpForgetCredentials");
    // The first address is malformed and is refused on the device; the second is well formed but
    // unknown to the service.
    for (const auto& [address, key] :
         {std::pair{"shop@example.c", "login_email_err"}, std::pair{"nobody@example.com", "login_email_not_found"}}) {
        screen().fill("ti_email", address);
        screen().tap("bp_save");
        expectAlert(key);
    }
    // One call for two attempts: the malformed address was never sent.
    EXPECT_EQ(shop.service.methods(), QStringList("getInfoFromEmailAbo"));

    screen().fill("ti_email", EMAIL);
    screen().tap("bp_save");
    EXPECT_EQ(shop.lastRequest("sendCredentialsForRadio")["email"], EMAIL);
    EXPECT_EQ(shop.takeAlerts(), QStringList(qtTrId("login_credential_send_email") + ' ' + EMAIL));
    EXPECT_FALSE(screen().shows("PopUpForgetCredentials"));
}

struct Welcome : LoginScreen {
    // A test machine may have no sound server.
    Welcome() { warnings.allow("PulseAudio"); }

    // Logs in without typing and leaves the welcome video on, so the welcome screen comes next. A
    // failed ASSERT ends this helper but not the test that called it.
    void logInForTheFirstTime() {
        launch();
        core().tryLogin(LOGIN, PASSWORD);
        ASSERT_TRUE(waitUntil([this] { return core().isUserLogged; }));
    }
    void expectThePlayerScreenForGood() {
        ASSERT_TRUE(waitUntil([this] { return core().isPlayerView; }));
        // After a restart the player must run at once, which shows that the welcome was stored as
        // seen and does not come back.
        relaunch();
        EXPECT_TRUE(shop.player().isPlaying());
    }
};

TEST_F(Welcome, PlaysToItsEndOnTheFirstLoginOnly) {
    logInForTheFirstTime();
    EXPECT_FALSE(core().isPlayerView);
    expectThePlayerScreenForGood();
    // The video was really requested, so the player screen was not reached by skipping it.
    EXPECT_FALSE(shop.service.requests(VIDEO).isEmpty());
}

TEST_F(Welcome, CanBeClosedWhileTheVideoHangs) {
    // The request for the video gets no end, so only the close button can lead on.
    shop.service.stallPath(VIDEO);
    logInForTheFirstTime();
    portray("ViewWelcome");
    screen().tap("bp_close");
    expectThePlayerScreenForGood();
}

TEST_F(Welcome, AVideoThatFailsLeadsOn) {
    shop.service.failPath(VIDEO);
    // Nothing is tapped after this: the failure alone must bring the player screen.
    logInForTheFirstTime();
    expectThePlayerScreenForGood();
}

} // namespace
} // namespace tessarune::test
