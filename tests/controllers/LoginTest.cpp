/*
 * Checks what a login brings into the core: the account and its configuration, the order of the
 * radios, the language, the stored manager list and the credentials. Each test builds its own
 * Shop, prepares the service's answers or the stored files, logs in, and then compares requests,
 * events and collections. Answers must be changed before the login that is to receive them, and a
 * restart follows where a new run has to start from what is on disk.
 */
#include "controllers/LocalStores.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/CCMsgs.h"
#include "models/CCPubs.h"
#include "models/CCVols.h"
#include "models/Radio.h"
#include "support/Files.h"
#include "support/rig/Shop.h"

namespace tessarune::test {
namespace {

using namespace RadioEvents;
using testing::ElementsAre;
using testing::IsEmpty;

QList<int> idsOf(const ObservableList<Radio>& radios) {
    QList<int> ids;
    for (const auto& radio : radios)
        ids.append(radio->id);
    return ids;
}

// Edits the record under "result" and puts it back into the answer. The change is captured by
// value because it runs when the service answers, after the caller's function object may be gone.
void amendAccount(Shop& shop, const std::function<void(Record&)>& change) {
    shop.service.amend("loadCCConfig", [change](Record& answer) {
        Record account = answer["result"].toRecord();
        change(account);
        answer.set("result", account);
    });
}

TEST(Login, LoadsTheAccountThenItsWholeConfiguration) {
    Shop shop;
    RadioCore& core = shop.core();
    // Listens before the login so that no event is missed. LOGIN_ERROR is watched although it is
    // not expected: if it came, the list below would no longer match.
    EventOrder events(core, CORE_STARTED, LOGIN_ERROR, CONFIG_LOADED, LIST_RUZIZI_RESULT, LIST_AMBIANCES_RESULT,
                      CC_MODELS_LOADED, LOAD_ALL_PLAYER_CONFIG_RESULT);
    shop.logIn();

    EXPECT_EQ(wireForm(shop.lastRequest("loadCCConfig")), wireForm(Record{{"login", "demo"},
                                                                          {"pass", "demo"},
                                                                          {"version", "1.0.0"},
                                                                          {"sv", "154"},
                                                                          {"runtime_version", "6.4"},
                                                                          {"player_langue", "en"},
                                                                          {"os", "Linux 6.1"},
                                                                          {"prg_id", ""}}));
    EXPECT_EQ(wireForm(shop.lastRequest("loadAllPlayerConfig")),
              wireForm(Record{{"clientid", demo::DemoShop::CLIENT_ID}, {"activity", "deco"}, {"ccc_id", 101}}));
    EXPECT_THAT(events.take(), ElementsAre("Core_started", "ConfigLoaded", "ListRuZiziResult", "ListAmbiancesResult",
                                           "CCModelsLoaded", "LoadAllPlayerConfigResult"));
    EXPECT_TRUE(core.isUserLogged);
    EXPECT_EQ(core.adminParams->padpass, demo::DemoShop::PIN);
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_THAT((QList{core.listRuZizis.size(), core.listAmbiances.size(), core.cc_models->lstModelsGroupes.size(),
                       core.cc_vols->lst_groupes.size(), core.cc_msgs->lst_groupes.size(), core.cc_pubs->list.size()}),
                ElementsAre(6, 5, 3, 2, 2, 7));
    EXPECT_THAT((QList{shop.player().volMp3s(), shop.player().volPubs(), shop.player().volMessages()}),
                ElementsAre(0.8, 0.9, 1));
    EXPECT_FALSE(shop.device().busyCursor.isShown());
    EXPECT_THAT(shop.takeAlerts(), IsEmpty());

    // Screens stay bound to the collections across a second login, which replaces their contents.
    const CCVols* schedule = core.cc_vols.get();
    shop.logIn(demo::Sibling::EMPTY);
    EXPECT_EQ(core.cc_vols.get(), schedule);
    EXPECT_TRUE(core.cc_vols->listItems.isEmpty());
    EXPECT_TRUE(core.listRuZizis.isEmpty());
    EXPECT_EQ(core.cc_msgs->lst_groupes.size(), 1);
}

TEST(Login, SortsTheRadiosAndPicksTheSuggestionsOfTheHour) {
    Shop shop;
    amendAccount(shop, [](Record& account) {
        const auto radio = [](int id, const char* type, const char* position, const char* name, Record more = {}) {
            return demo::joined(more,
                                {{"RAD_ID", id}, {"RAD_TYPE", type}, {"RAD_POSITION", position}, {"RAD_NAME", name}});
        };
        account.set("radios_activity",
                    ValueList{radio(1, "radio_tq", "10", "A"), radio(2, "radio_tq", "2", "Z"),
                              radio(3, "radio_tq", "2", "B"),
                              radio(4, "radio_tq", "11", "Top", {{"RAD_TOPLIST_EN", "1"}}),
                              radio(5, "radio_tq", "1", "Night", {{"RAD_START", 22}, {"RAD_END", 2}}),
                              radio(6, "radio_genre", "2", "Pop"), radio(7, "other", "1", "Jazz")});
    });
    shop.logIn();

    // Positions compare as numbers, so "10" comes after "2", and equal positions go by name: 3
    // ("B") comes before 2 ("Z").
    EXPECT_THAT(idsOf(shop.core().listRadiosForActivity), ElementsAre(5, 3, 2, 1, 4));
    // The shop's clock starts at 10:20, outside the hours 22 to 2 of radio 5, which is therefore
    // left out. Radio 4 has the top list flag and moves from last to first.
    EXPECT_THAT(idsOf(shop.core().listSuggestionsHourly), ElementsAre(4, 3, 2, 1));
    // Types other than radio_tq end up here, again by position: 7 at 1, then 6 at 2.
    EXPECT_THAT(idsOf(shop.core().listRadiosGenre), ElementsAre(7, 6));
}

TEST(Login, ARefusalLeavesTheRecordsAndKeepsTheCredentials) {
    Shop shop;
    shop.logIn();
    const Shared<CCConfig> before = shop.core().cconfig;
    EventOrder events(shop.core(), LOGIN_ERROR, CONFIG_LOADED);

    // Three failures follow one another: the service's own answer to a wrong password, a refusal,
    // and an OK that carries no account. The first two raise an alert and the third does not, yet
    // each one reports LoginError.
    shop.logIn("demo", "wrong");
    EXPECT_THAT(shop.takeAlerts(), ElementsAre(qtTrId("login_err_forget_pass")));
    shop.service.refuse("loadCCConfig");
    shop.logIn("demo", "wrong");
    EXPECT_EQ(shop.takeAlerts().size(), 1);
    shop.service.answer("loadCCConfig", Record{{"code", "OK"}});
    shop.logIn("demo", "wrong");
    EXPECT_THAT(shop.takeAlerts(), IsEmpty());

    EXPECT_THAT(events.take(), ElementsAre("LoginError", "LoginError", "LoginError"));
    // The record of the first login stays in place although the user no longer counts as logged
    // in.
    EXPECT_EQ(shop.core().cconfig, before);
    EXPECT_FALSE(shop.core().isUserLogged);
    // The credentials kept are those of the last attempt, even though it failed.
    EXPECT_EQ(shop.core().getLocalCredentials(), (Record{{"login", "demo"}, {"pass", "wrong"}}));
}

TEST(Login, TakesTheAccountsLanguageOnTheFirstRunOnly) {
    Shop shop;
    Recorded changes(shop.core(), LANGUE_CHANGED);
    shop.logIn(demo::Sibling::BRANCH);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(shop.core().ac_days.first().label, "Lunes");

    // With this value stored the next run no longer counts as the first, so the Spanish taken from
    // the first account must outlast both the restart and the login of another account.
    shop.device().stores.open(LocalStores::CONFIG).set("welcome_video", false);
    shop.restart();
    shop.logIn(demo::Sibling::MANAGER);
    EXPECT_EQ(shop.device().texts.locale(), "es_ES");
    EXPECT_EQ(shop.lastRequest("loadCCConfig")["player_langue"], "es");
    // Sunday closes the list and carries two different numbers, 1 as value and 7 as lun1, so
    // mixing up the two fields would show here.
    const DayPick sunday = shop.core().ac_days2.last();
    EXPECT_EQ(std::tuple(sunday.label, sunday.value, sunday.lun1), std::tuple("Domingo", 1, 7));
}

TEST(Login, RefreshesTheStoredListOfTheSameManagerOnly) {
    Shop shop;
    Store& store = shop.device().stores.open(LocalStores::MANAGER_LIST);
    shop.logIn(demo::Sibling::MANAGER);
    EXPECT_FALSE(store.contains("ar_logins"));

    // The stored list belongs to another manager, so the login must leave it empty. Before this
    // step there was no list at all, and the login did not create one.
    store.set({{"ar_logins", "[]"}, {"cli_niv_acces", "someone else"}});
    shop.logIn(demo::Sibling::MANAGER);
    EXPECT_THAT(store.jsonList("ar_logins"), IsEmpty());

    // Now the stored name is that of the account that logs in, and the list is filled with its
    // three entries.
    store.set("cli_niv_acces", "lumen");
    shop.logIn(demo::Sibling::MANAGER);
    EXPECT_EQ(store.jsonList("ar_logins").size(), 3);
    // Reads the file itself, because the entries must reach the disk without their passwords.
    EXPECT_FALSE(readFile(shop.settings.storage + "/stores/GestionnaireListe.json").contains("CCC_PASS"));
}

TEST(Login, NoSecretReachesTheDiskOrTheConsole) {
    Shop shop;
    // Distinctive values make a leak easy to find by searching. The debug setting turns on the log
    // file, which the assertion below confirms, so that the log is among the files searched.
    shop.service.setAccount(
        {{"CCC_PASS", "open-sesame"}, {"CCC_ADMIN_PADPASS", "secret-pin"}, {"CCC_DEBUG_LOCAL_EN", true}});
    // The password starts out in plain text on disk. The search below covers this file too, so it
    // passes only if the player has replaced the plain text by then.
    writeFile(shop.settings.storage + "/stores/SvCoreCredentials.json",
              R"({"datas": {"login": "demo", "pass": "open-sesame"}})");
    shop.restart();
    const Record stored = shop.core().getLocalCredentials().value();
    shop.logIn(stored["login"].toText(), stored["pass"].toText());
    shop.showPlayer();
    shop.nextHeard();
    shop.core().playGenreId(203);
    shop.nextHeard();

    ASSERT_TRUE(shop.device().console.isLogFileEnabled());
    for (const char* secret : {"open-sesame", "secret-pin", demo::DemoShop::MQTT_KEY, demo::DemoShop::MQTT_PASSWORD}) {
        EXPECT_THAT(shop.logged(secret), IsEmpty());
        for (const QString& file : filesBelow(shop.settings.storage))
            EXPECT_FALSE(readFile(shop.settings.storage + '/' + file).contains(secret)) << file.toStdString();
    }
    // The stored form must still be readable: after one more restart the same login and password
    // come back.
    shop.restart();
    EXPECT_EQ(shop.core().getLocalCredentials(), stored);
}

TEST(Login, AnswersOfTheWrongShapeStillLetTheMusicPlay) {
    Shop shop;
    amendAccount(shop, [](Record& account) {
        // One volume is missing and the other fields have the wrong type, so both ways of being
        // unusable are covered.
        account.remove("CCC_VOL_MP3");
        for (const char* key : {"CCC_VOL_MSG", "radios_activity", "favoris", "ar_niv_acces", "CCC_TOPS"})
            account.set(key, "nonsense");
    });
    // Mixes a number, a text, a null and a record whose "periods" is no list, so code that walks
    // the entries meets each of them.
    const ValueList odd{1, "x", Value(), Record{{"periods", 3}}};
    shop.service.answer(
        "loadAllPlayerConfig",
        Record{{"code", "OK"}, {"lst_ruzizi", 7}, {"groupes", odd}, {"result_vol", odd}, {"result_msg", odd}});
    shop.playMusic();
    shop.clock.advance(2min);

    ASSERT_FALSE(shop.card().playing().isEmpty());
    // The music volume was removed from the account, yet the track must play at an audible level.
    EXPECT_GT(shop.card().playing().first().level, 0.5);
    EXPECT_EQ(shop.player().volMessages(), 1);
}

} // namespace
} // namespace tessarune::test
