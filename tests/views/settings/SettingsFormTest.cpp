/*
 * Works the settings form by taps and typing, then looks for the outcome in the account, the local
 * stores, the mirrored folders and the running player. A test prepares the account first, then
 * opens the home screen and the form, because the form shows what was loaded by then. Most edits
 * wait for the save, while the language and the start at login apply at once and survive a cancel.
 * The folder choice is also tested without a screen, on a bare configuration.
 */
#include "views/settings/SettingsScreen.h"

#include "controllers/LocalStores.h"
#include "controllers/MQTTControl.h"
#include "models/CCConfig.h"
#include "support/Files.h"
#include "support/rig/RemoteApp.h"
#include "views/popups/settings/PopUpParamsPresenter.h"

#include <QDir>

namespace tessarune::test {
namespace {

using testing::ElementsAre;

class SettingsForm : public SettingsScreen {
protected:
    void save() { screen().tap("bp_save"); }
    void tickFolder(const QString& label) { screen().tap(withText(label).in("grp_secours")); }
    void type(const char* box, const QString& text) { screen().fill(named("textInput").in(box), text); }
    void erase(const char* box) {
        screen().tap(named("textInput").in(box));
        screen().pressKey(Qt::Key_Backspace);
    }
    // QDir sorts by name unless told otherwise, so callers can expect the folders in alphabetical
    // order; a directory that does not exist yet gives an empty list.
    QStringList mirroredFolders() const {
        return QDir(shop.settings.storage + "/mp3_secours").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    Store& managerList() const { return shop.device().stores.open(LocalStores::MANAGER_LIST); }
};

TEST_F(SettingsForm, WhatIsSavedTakesEffectInTheRunningPlayer) {
    shop.service.setAccount(
        {{"CCC_BASIC_HORAIRES", "8:30,19:00"}, {"CCC_TOPS", "000000001100001111100000"}, {"CCC_MQTT_EN", "0"}});
    RemoteApp remote(shop);
    openHome();
    openSettings();
    // The account holds 8:30 without a leading zero; the form pads it, and the save writes 08:30
    // back.
    EXPECT_EQ(screen().text("_ddl_hour1"), "08");
    portray("PopUpParams");

    screen().choose("_ddl_activity", "fleuriste");
    screen().choose("_ddl_hour2", "11");
    // The letter is dropped and only two digits fit, so 1x05 ends as 10 and the closing time
    // becomes 11:10.
    type("_ddl_min2", "1x05");
    // Character n of CCC_TOPS, counted from 0, belongs to box n: this tap clears the 1 at position
    // 8, the next sets the 0 at position 11.
    screen().tap(named("cb8").in("tops"));
    screen().tap(named("cb11").in("tops"));
    // Jazz and Lounge are ticked from the start, so Pop is the third and locks the boxes left
    // over. Unticking Lounge frees them again.
    tickFolder("Pop");
    EXPECT_FALSE(screen().item(withText("Fiesta Latina")).isEnabled()) << "three folders are ticked";
    tickFolder("Lounge");
    EXPECT_TRUE(screen().item(withText("Fiesta Latina")).isEnabled());
    screen().tap("cb_mqtt_en");
    // Ticking the box alone does not start the remote control; the pause command further down gets
    // through only after the save.
    EXPECT_FALSE(shop.engine().remoteControl().isEnabled());
    save();

    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stored("CCC_ACTIVITY"), "fleuriste");
    EXPECT_EQ(stored("CCC_BASIC_HORAIRES"), "08:30,11:10");
    EXPECT_EQ(stored("CCC_TOPS"), "000000000101001111100000");
    shop.clock.advance(10s);
    EXPECT_THAT(mirroredFolders(), ElementsAre("Jazz", "Pop"));
    remote.command("pause");
    EXPECT_FALSE(shop.player().isPlaying());
    remote.command("play");

    // Both times lie close to the new closing time of 11:10, and hour 11 had no sound before. With
    // the old settings the shop would stay open until 19:00 and 11.mp3 would not be heard.
    shop.advanceTo("11:05");
    EXPECT_TRUE(std::ranges::any_of(shop.heard, [](auto& entry) { return entry.source.endsWith("/11.mp3"); }));
    EXPECT_TRUE(core().shopIsOpen());
    shop.advanceTo("11:11");
    EXPECT_FALSE(core().shopIsOpen());
}

TEST_F(SettingsForm, OpeningHoursAreSetByTapsAloneOnTheSmallestScreen) {
    shop.service.setAccount({{"CCC_BASIC_HORAIRES", "08:30,19:00"}});
    openHome();
    screen().resize({1024, 600});
    openSettings();
    // All four values differ from the stored ones, so a choice that had no effect would show in
    // the saved text.
    screen().chooseInSight("_ddl_hour1", "10");
    screen().chooseInSight("_ddl_min1", "05");
    screen().chooseInSight("_ddl_hour2", "23");
    screen().chooseInSight("_ddl_min2", "55");
    save();
    EXPECT_EQ(stored("CCC_BASIC_HORAIRES"), "10:05,23:55");
}

TEST_F(SettingsForm, TheChecksComeInOrderAndSaveNothing) {
    shop.service.setAccount({{"CCC_ACTIVITY", "forge"}, {"CCC_BASIC_HORAIRES", "09:00"}, {"CCC_SECOURS", "Gone;"}});
    openHome();
    openSettings();
    const auto expectRefusal = [this](const char* key) {
        save();
        expectAlert(qtTrId(key));
    };

    // Each step mends only the fault just reported, so the next refusal shows which check follows.
    // Both times are checked for being complete before either is checked for being valid: the
    // single digit 8 passes unnoticed until a closing time is there, and only then must become 08.
    expectRefusal("params_err_activite");
    screen().choose("_ddl_activity", "bar");
    type("_ddl_hour1", "8");
    expectRefusal("params_err_horaire_ouverture");
    type("_ddl_min1", "00");
    expectRefusal("params_err_horaire_fermeture");
    type("_ddl_hour2", "02");
    type("_ddl_min2", "75");
    expectRefusal("params_err_horaire_ouverture2");
    screen().choose("_ddl_hour1", "08");
    expectRefusal("params_err_horaire_fermeture2");
    // Without its minutes the closing time counts as missing again, which is reported ahead of the
    // invalid value.
    erase("_ddl_min2");
    expectRefusal("params_err_horaire_fermeture");
    type("_ddl_min2", "30");
    // The stored folder Gone is not among those on offer, so it does not count as a choice.
    expectRefusal("param__warning_secours_no_choice");
    EXPECT_THAT(shop.service.calls("saveCCConfigAccount"), testing::IsEmpty());
    EXPECT_EQ(core().cconfig->activity, "forge");

    // The folders are mirrored although the save that brought the change was refused.
    tickFolder("Pop");
    shop.service.refuse("saveCCConfigAccount");
    save();
    EXPECT_EQ(shop.takeAlerts().size(), 1);
    shop.service.restoreAll();
    save();
    shop.clock.advance(10s);
    // A closing time earlier than the opening time is accepted, as for a shop that closes after
    // midnight.
    EXPECT_EQ(stored("CCC_BASIC_HORAIRES"), "08:00,02:30");
    EXPECT_THAT(mirroredFolders(), ElementsAre("Pop"));
}

TEST_F(SettingsForm, WhatTheAccountHidesIsNeitherCheckedNorChanged) {
    shop.service.setAccount({{"CCC_ACTIVITY", "_halvern_"},
                             {"CCC_SECOURS", "HalvernSecours;"},
                             {"CCC_ACCOUNT_COPY_EN", "0"},
                             {"CCC_ADMIN_PARAMS", "0111111111111110"}});
    shop.device().runtime.canStartAtLogin = false;
    openHome();
    openSettings();
    for (const char* hidden : {"grp_activity", "grp_secours", "grp_account_copy", "grp_veille", "grp_logo_interface",
                               "cb_startAtLogin", "ddl_comptes"})
        EXPECT_FALSE(screen().shows(hidden)) << hidden;
    // Forgets the requests made while opening, so that the list below holds those of the save
    // alone. It also shows that an untouched folder choice triggers no reload.
    shop.service.forgetReceived();
    save();

    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stored("CCC_ACTIVITY"), "_halvern_");
    EXPECT_EQ(stored("CCC_SECOURS"), "HalvernSecours;");
    EXPECT_THAT(shop.service.methods(), ElementsAre("saveCCConfigAccount"));

    // The section shows, but has no box.
    core().cconfig->activity = "bar";
    // With no folder on offer, the check for a missing choice must not apply, or the form could
    // not be saved; nor may the empty section overwrite the stored text.
    core().cconfig->secours_dirs.clear();
    openSettings();
    save();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stored("CCC_SECOURS"), "HalvernSecours;");
}

TEST_F(SettingsForm, CancelKeepsOnlyWhatAppliesAtOnce) {
    openHome();
    // Three rounds toggle the start at login an odd number of times, so its final value differs
    // from the first only if the taps outlast the cancel. The remote control box must be ticked
    // anew in each round, which shows that its change was dropped.
    for (const char* wayOut : {"bp_cancel", "bp_home", "bp_back"}) {
        openSettings();
        EXPECT_TRUE(isTicked("cb_mqtt_en"));
        screen().tap("cb_mqtt_en");
        screen().tap("cb_startAtLogin");
        screen().tap(named(wayOut).in("PopUpParams"));
        EXPECT_FALSE(isOpen());
    }
    openSettings();
    // Its frame's two ways out stand together, as in every full-screen window; nothing else there closes it.
    EXPECT_FALSE(screen().shows(named("grp_close").in("PopUpParams")));
    screen().tap("bmp_main");
    screen().tap(named("es_ES").in("grp_open"));
    EXPECT_EQ(screen().text("lbl_title"), "Ajustes");
    screen().tap("bp_cancel");
    EXPECT_EQ(shop.device().stores.open(LocalStores::CONFIG).value("locale"), "es_ES");
    EXPECT_TRUE(shop.device().runtime.startAtLogin);
    EXPECT_THAT(shop.service.calls("saveCCConfigAccount"), testing::IsEmpty());
    core().setLangue("en_US");
}

TEST_F(SettingsForm, TheOpenColumnOfLanguagesShowsOnlyWithinThePane) {
    openHome();
    openSettings();
    screen().tap("bmp_main");
    const Target pane = named("scroller").in("PopUpParams");
    const Target french = named("fr_FR").in("grp_open");
    // Scene coordinates make items with different parents comparable. The position is read afresh
    // at each call, so the same helper serves before and after a drag.
    const auto top = [&](const Target& target) { return screen().item(target).mapToScene({}).y(); };
    const auto middle = [&](const Target& target) { return top(target) + screen().item(target).height() / 2; };

    // A finger scrolls the form until the first language of the column lies under the title bar.
    const int distance = qRound(middle(french) - top(pane) / 2);
    screen().drag(pane, {0, -distance});
    // The entry must be above the pane yet still inside the window, otherwise the refused tap
    // would prove nothing about clipping.
    ASSERT_LT(middle(french), top(pane));
    ASSERT_GT(middle(french), 0);
    EXPECT_THROW(screen().tap(french), std::runtime_error);
    screen().expectReadableTexts();

    // Scrolled back, the column is still open.
    screen().drag(pane, {0, distance});
    screen().tap(named("es_ES").in("grp_open"));
    EXPECT_EQ(screen().text("lbl_title"), "Ajustes");
    core().setLangue("en_US");
}

TEST_F(SettingsForm, AManagerSwitchesTheDeviceToAnotherShop) {
    const QString secret = "s3cret-of-sevilla";
    // Gives the branch a password found nowhere else, so a match in a stored file can only come
    // from this account.
    shop.service.edit([&](demo::Database& db) {
        db.accounts.update(db.accounts.first({{"CCC_LOGIN", demo::Sibling::BRANCH}})["CCC_ID"], {{"CCC_PASS", secret}});
    });
    openHome(demo::Sibling::MANAGER);
    openSettings();
    EXPECT_EQ(managerList().jsonList("ar_logins").size(), 3);
    EXPECT_EQ(managerList().value("cli_niv_acces"), Value("lumen"));

    // The account's password and the chosen one are stored: the eye reveals neither, and the save sends the chosen.
    EXPECT_THROW(screen().tap("grp_mask"), std::runtime_error);
    screen().tap("_ti_pass");
    screen().type("typed");
    screen().tap("grp_mask");
    EXPECT_EQ(screen().property("_ti_pass", "displayText"), "typed");
    screen().choose("ddl_comptes", demo::Sibling::BRANCH);
    EXPECT_THROW(screen().tap("grp_mask"), std::runtime_error);
    EXPECT_FALSE(screen().property("_ti_pass", "displayText").toString().contains(secret));
    portray("PopUpParams_accounts");
    save();
    screen().tap("alert_no");

    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(shop.device().runtime.exited);
    // The request is still made under the manager's login, although the local credentials already
    // hold the chosen account's password. Declining the restart therefore leaves the switch
    // stored, and the second save only has to confirm it.
    EXPECT_EQ(shop.lastRequest("saveCCConfigAccount")["login"], Value(demo::Sibling::MANAGER));
    EXPECT_EQ(core().getLocalCredentials().value()["pass"], Value(secret));
    for (const QString& file : filesBelow(shop.settings.storage))
        EXPECT_FALSE(readFile(shop.settings.storage + '/' + file).contains(secret.toUtf8())) << file.toStdString();

    save();
    screen().tap("alert_yes");
    EXPECT_TRUE(shop.device().runtime.exited);
}

// The calls share one store, so their order matters. North writes two accounts, south cannot
// replace them, an empty list from north changes nothing, and three from north do replace them.
// Reset empties an existing list whatever it is given, but creates none; -1 stands for no list at
// all, 0 for an empty one.
TEST_F(SettingsForm, TheManagersListBelongsToTheLevelThatWroteIt) {
    Stores& stores = shop.device().stores;
    const auto listedAfter = [&](const QString& level, int accounts) {
        LocalStores::adoptManagerList(stores, level, ValueList(accounts, Record{{"CCC_LOGIN", "a"}}));
        return managerList().contains("ar_logins") ? managerList().jsonList("ar_logins").size() : -1;
    };
    EXPECT_EQ(listedAfter("reset", 0), -1);
    EXPECT_EQ(listedAfter("north", 2), 2);
    EXPECT_EQ(listedAfter("south", 5), 2);
    EXPECT_EQ(listedAfter("north", 0), 2);
    EXPECT_EQ(listedAfter("north", 3), 3);
    EXPECT_EQ(listedAfter("reset", 4), 0);
}

TEST_F(SettingsForm, TheChooserWindowMirrorsAfterEverySave) {
    openHome();
    openSettings();
    windows().find<PopUpParamsPresenter>()->ev_clicSecours();
    portray("PopUpSecours");
    EXPECT_TRUE(screen().shows(named("blur").in("PopUpSecours"))) << "the settings lie blurred behind it";
    const auto tick = [this](const QString& label) { screen().tap(withText(label).in("PopUpSecours")); };

    // These two are the folders ticked at the start, so unticking them leaves no choice. Ticking
    // them again restores the first state, and the save still reloads the folders although nothing
    // changed.
    tick("Lounge");
    tick("Jazz");
    screen().tap("bp_valide");
    expectAlert(qtTrId("warning_secours_no_choice"));
    tick("Lounge");
    tick("Jazz");
    shop.service.forgetReceived();
    screen().tap("bp_valide");

    EXPECT_THAT(shop.service.methods(), ElementsAre("saveCCConfigAccount", "loadCCSecours"));
    EXPECT_FALSE(screen().shows("PopUpSecours"));
    EXPECT_TRUE(isOpen()) << "the acknowledgement was the chooser's";
}

TEST(FallbackChoice, OffersAPartnersFoldersWithoutTheirMarker) {
    const struct {
        QString restriction, stored;
        QStringList labels;
        QString text;
    } cases[] = {
        {"", "Rock;Gone;Jazz;", {"Jazz", "Rock"}, "Jazz;Rock;"},
        {"_caspilo_", "Jazz;_caspilo_Lounge;", {"Jazz", "Lounge"}, "_caspilo_Lounge;"},
        {"_tirrowe_", "_tirrowe_Pop;", {"Pop"}, "_tirrowe_Pop;"},
        {"_other_", "_other_Rock;", {"Jazz", "Rock"}, "_other_Rock;"},
    };
    for (const auto& [restriction, stored, labels, text] : cases) {
        CCConfig config;
        // The marker may stand before or after the name. For _caspilo_ the second and fourth
        // entries become Jazz and Lounge; the stored plain Jazz matches neither, and Lounge is
        // written back with the marker in front. Without a restriction only unmarked folders are
        // offered, and a restriction that owns none, such as _other_, gets those too, but stores
        // them under its marker.
        config.secours_dirs = {"Jazz", "_caspilo_Jazz", "Rock", "Lounge_caspilo_", "_tirrowe_Pop"};
        config.secours_restriction = restriction;
        config.secours = stored;
        EXPECT_EQ(FallbackChoice(config).labels(), labels);
        EXPECT_EQ(FallbackChoice(config).text(), text);
    }
}

} // namespace
} // namespace tessarune::test
