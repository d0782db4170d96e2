/*
 * Tests the settings tool that keeps a list of other accounts, sorts them into groups and copies
 * chosen parts of the current shop's settings to the ticked ones. Accounts and groups are either
 * put straight into the device's stores before the tool opens or entered through its forms. The
 * results are then read from the screen, from the requests sent to the service, from the demo
 * database and from the JSON files on disk. Relaunching in the middle of a test shows what
 * survives in storage. Accounts must be stored before the tool is opened, as the tests expect to
 * find them in its first list.
 */
#include "views/settings/SettingsScreen.h"

#include "models/CCConfig.h"
#include "platform/Json.h"
#include "platform/stores/Stores.h"
#include "support/Files.h"

#include <QDirIterator>

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountCopy : public SettingsScreen {
protected:
    static constexpr char OWN_PASSWORD[] = "Lumen-own-7";
    static constexpr char EMPTY_PASSWORD[] = "Vide-secret-42";
    static constexpr char MANAGER_PASSWORD[] = "Siege-secret-9";

    // Gives three demo accounts passwords of their own, distinctive enough to be searched for
    // later in files and logs without chance matches.
    AccountCopy() {
        shop.service.edit([](demo::Database& db) {
            for (const auto& [login, pass] :
                 {std::pair{"demo", OWN_PASSWORD}, {"vide", EMPTY_PASSWORD}, {"siege", MANAGER_PASSWORD}})
                db.accounts.update(db.accounts.first({{"CCC_LOGIN", login}})["CCC_ID"], {{"CCC_PASS", pass}});
        });
    }

    Store& store(const char* name) const { return shop.device().stores.open(name); }
    // The list is stored as JSON text inside a string value, so the store's file holds JSON within
    // JSON and has to be parsed twice to get the accounts back.
    void storeAccounts(const ValueList& accounts) const {
        store("WQVAccounts").set("accounts", QString::fromUtf8(Json::write(accounts)));
    }
    void storeGroups(const QStringList& names) const {
        ValueList groups;
        for (const QString& name : names)
            groups.append(Record{{"label", name}});
        store("XOVGroupesComptes").set("groupes", QString::fromUtf8(Json::write(groups)));
    }
    // Reads the file on disk and not the open store, so it proves what was really written. Content
    // that does not parse counts as an empty value.
    Value stored(const char* name, const char* key) const {
        return Json::read(readFile(shop.settings.storage + "/stores/" + name + ".json")).value_or(Value())[key];
    }
    QStringList storedLabels() const {
        QStringList labels;
        // The first reading yields the text kept under the key, the second the account list within
        // it. The order is that of the file, which may differ from the order on screen.
        for (const Value& account : Json::read(stored("WQVAccounts", "accounts").toText().toUtf8())->toList())
            labels.append(account["label"].toText());
        return labels;
    }
    void openTool() {
        openHome(demo::DemoShop::LOGIN, OWN_PASSWORD);
        openSettings();
        screen().tap("grp_account_copy");
    }
    // The texts of all rows in one flat list: label, login and, where the account has one, its
    // group. Three accounts without a group therefore give six texts.
    QStringList rows() { return screen().texts(named("lst_accounts2")); }
    void tick(const QString& label) { screen().tap(withText(label).in("lst_accounts2")); }
    QStringList ticked() {
        QStringList labels;
        // Rows are named account0, account1 and so on without a gap; the first name that is not
        // shown ends the loop.
        for (int index = 0;; ++index) {
            const QString name = "account" + QString::number(index);
            if (!screen().shows(name))
                return labels;
            if (screen().property(name, "selected").toBool())
                labels.append(screen().property(name, "label").toString());
        }
    }
    void enterAccount(const QString& label, const QString& login, const QString& pass) {
        screen().fill("ti_label", label);
        screen().fill("ti_login", login);
        screen().fill("ti_pass", pass);
        screen().tap("bp_form_valide");
    }
    QStringList ambiancesOf(const char* login) const {
        const demo::Database db = shop.service.database();
        QStringList names;
        for (const Record& ambiance :
             db.ambiances.where({{"AMB_CCC_ID", db.accounts.first({{"CCC_LOGIN", login}})["CCC_ID"]}}))
            names.append(ambiance["AMB_LABEL"].toText());
        // Sorted, so that two accounts can be compared whatever order their records have in the
        // database.
        names.sort();
        return names;
    }
};

TEST_F(AccountCopy, AnAccountIsCheckedGroupedAndCopiedTo) {
    // An older device kept the passwords in clear.
    storeAccounts({Record{{"label", "Siège"}, {"login", "siege"}, {"pass", MANAGER_PASSWORD}, {"groupe", "Nord"}}});
    storeGroups({"Nord"});
    openTool();
    EXPECT_THAT(rows(), ElementsAre("Siège", "siege", "Nord"));
    EXPECT_FALSE(screen().shows("bp_copier"));

    screen().tap("bp_add");
    EXPECT_EQ(screen().property("ti_pass", "echoMode").toInt(), 2) << "masked";
    screen().tap("bp_form_valide");
    expectAlert(qtTrId("params_err_nom_compte"));
    enterAccount("Nouvelle boutique", "vide", "wrong");
    expectAlert(qtTrId("params_access_failed"));
    // A refused login leaves the form open with its entries, so correcting the password is enough
    // to try again.
    EXPECT_EQ(screen().text("ti_label"), "Nouvelle boutique");
    screen().fill("ti_pass", EMPTY_PASSWORD);
    portray("PopUpParams_account_add");
    screen().tap("bp_form_valide");
    screen().tap("bp_add");
    enterAccount("Ancienne boutique", "inactif", "demo");
    expectAlert(qtTrId("params_access_failed"));
    // The refused account is given up here, which is why the list below has no "Ancienne
    // boutique".
    screen().tap("bp_form_cancel");
    // Shown by label, not by age: the new account comes before "Siège" although it was added after
    // it.
    EXPECT_THAT(rows(), ElementsAre("Nouvelle boutique", "vide", "Siège", "siege", "Nord"));

    // A group made in the editor, then given to the new account.
    screen().tap("bp_groups");
    screen().tap("bp_add");
    screen().tap(withText(qtTrId("params_nom_groupe")));
    screen().type("Sud");
    portray("PopGroupes");
    screen().tap("bp_close");
    tick("Nouvelle boutique");
    screen().tap("bp_change");
    EXPECT_EQ(screen().text("ti_login"), "vide");
    screen().choose(named("lst").in("lst_groupe"), "Sud");
    portray("PopUpParams_account_change");
    screen().tap("bp_form_valide");
    EXPECT_THAT(rows(), ElementsAre("Nouvelle boutique", "vide", "Sud", "Siège", "siege", "Nord"));

    // Choosing a group in the filter ticks its accounts and unticks the others: "Nord" selects
    // "Siège", and "Sud" then replaces that selection.
    screen().choose("ddl_filtre", "Nord");
    EXPECT_THAT(ticked(), ElementsAre("Siège"));
    screen().choose("ddl_filtre", "Sud");
    EXPECT_THAT(ticked(), ElementsAre("Nouvelle boutique"));
    // The copy button needs both a ticked account and a chosen part. The filter has supplied the
    // account, so this first part brings the button up.
    screen().tap("cb_ambiances");
    EXPECT_TRUE(screen().shows("bp_copier"));
    screen().tap("cb_volumes");
    portray("PopUpParams_account_copy");
    // The target has to start out empty, or the equality checked after the copy would prove
    // nothing.
    ASSERT_THAT(ambiancesOf("vide"), IsEmpty());
    screen().tap("bp_copier");

    const Value request = shop.lastRequest("toolAccountCopy");
    EXPECT_EQ(request["clientId_source"], shop.core().cconfig->clientid);
    EXPECT_EQ(request["ccc_id_source"], shop.core().cconfig->id);
    EXPECT_EQ(request["ar_client_logins"], ValueList{"vide"});
    // Parts travel as text flags, "1" for a ticked box and "0" for one left alone, such as the
    // fixed messages here.
    EXPECT_EQ(request["ambiances"], "1");
    EXPECT_EQ(request["messages_fixes"], "0");
    EXPECT_EQ(request["volumes"], "1");
    EXPECT_EQ(ambiancesOf("vide"), ambiancesOf("demo"));
    expectAlert(qtTrId("all_operation_terminee"));
    EXPECT_TRUE(screen().shows("bp_save")) << "back to the settings form";

    // What is kept: in the order stored, with the passwords sealed apart.
    EXPECT_THAT(storedLabels(), ElementsAre("Siège", "Nouvelle boutique"));
    // Searches every file below the storage folder, not just the account store, since a password
    // could have ended up in another one.
    QDirIterator files(shop.settings.storage, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QByteArray contents = readFile(files.next());
        for (const char* password : {OWN_PASSWORD, EMPTY_PASSWORD, MANAGER_PASSWORD})
            EXPECT_FALSE(contents.contains(password)) << files.filePath().toStdString() << " holds " << password;
    }
    for (const char* password : {OWN_PASSWORD, EMPTY_PASSWORD, MANAGER_PASSWORD})
        EXPECT_THAT(shop.logged(password), IsEmpty());
    relaunch();
    openSettings();
    screen().tap("grp_account_copy");
    tick("Siège");
    screen().tap("bp_change");
    // A password that comes from storage is neither put into the field nor open to the reveal
    // button, whose tap throws. A newly typed one can be revealed, as a later test shows.
    EXPECT_FALSE(screen().text("ti_pass").contains(MANAGER_PASSWORD));
    EXPECT_THROW(screen().tap(named("reveal").in("ti_pass")), std::runtime_error);
}

TEST_F(AccountCopy, SelectionsPartsAndDeletionsFollowTheTaps) {
    // Stored as b, c, a but listed as a, b, c: sorting is a matter of display and leaves the
    // store's order alone.
    storeAccounts({Record{{"label", "b"}, {"login", "demo"}}, Record{{"label", "c"}, {"login", "siege"}},
                   Record{{"label", "a"}, {"login", "vide"}}});
    openTool();
    EXPECT_THAT(rows(), ElementsAre("a", "vide", "b", "demo", "c", "siege"));
    screen().tap("bp_change");
    expectAlert(qtTrId("params_err_selection_compte"));

    // Copying to itself alone sends no login.
    tick("b");
    screen().tap("cb_blacklist");
    screen().tap("bp_copier");
    // The shop's own login is taken out of the targets. With "b" alone ticked nothing remains, yet
    // the request is still sent and reported as finished.
    EXPECT_EQ(shop.lastRequest("toolAccountCopy")["ar_client_logins"], ValueList());
    expectAlert(qtTrId("all_operation_terminee"));

    screen().tap("grp_account_copy");
    EXPECT_TRUE(isTicked("cb_blacklist")) << "the tool keeps its state";
    screen().tap("cb_blacklist");
    EXPECT_FALSE(screen().shows("bp_copier"));
    screen().tap("cb_blacklist");
    // "b" is still ticked from before the copy, so this tap unticks it. No account is left and the
    // copy button stays hidden although a part is chosen.
    tick("b");
    EXPECT_FALSE(screen().shows("bp_copier"));
    tick("a");
    tick("c");
    screen().tap("bp_change");
    // Changing needs exactly one ticked account: two, "a" and "c", raise the same alert as none
    // did above.
    expectAlert(qtTrId("params_err_selection_compte"));

    screen().tap("bp_delete");
    screen().tap("alert_cancel");
    // Three accounts of two texts each, so cancelling has deleted nothing.
    EXPECT_EQ(rows().size(), 6);
    screen().tap("bp_delete");
    screen().tap("alert_yes");
    EXPECT_THAT(rows(), ElementsAre("b", "demo"));
    EXPECT_THAT(storedLabels(), ElementsAre("b"));
    // The deleted accounts took the selection with them; the part is still chosen, but there is
    // nothing left to copy to.
    EXPECT_FALSE(screen().shows("bp_copier"));

    screen().tap("grp_header");
    EXPECT_TRUE(screen().shows("bp_save"));
}

TEST_F(AccountCopy, APasswordIsKeptForItsOwnAccountBesideAnotherOfTheSameLogin) {
    // Two entries of one shop, the first given its new password.
    storeAccounts({Record{{"label", "A"}, {"login", "vide"}, {"pass", "old-a"}},
                   Record{{"label", "B"}, {"login", "vide"}, {"pass", "old-b"}}});
    openTool();
    tick("A");
    screen().tap("bp_change");
    screen().fill("ti_pass", EMPTY_PASSWORD);
    screen().tap(named("reveal").in("ti_pass"));
    EXPECT_EQ(screen().property("ti_pass", "displayText"), EMPTY_PASSWORD);
    screen().tap("bp_form_valide");
    EXPECT_THAT(rows(), ElementsAre("A", "vide", "B", "vide"));

    relaunch();
    openSettings();
    screen().tap("grp_account_copy");
    tick("A");
    screen().tap("bp_change");
    // Submitted without touching the password, so the login check has to use the one kept from
    // before the relaunch.
    screen().tap("bp_form_valide");
    EXPECT_EQ(shop.lastRequest("toolCheckLogin")["pass"], EMPTY_PASSWORD);
    EXPECT_THAT(shop.takeAlerts(), IsEmpty());
    // "A" is still ticked after its form closes. This tap unticks it, as the change button accepts
    // a single account.
    tick("A");
    tick("B");
    screen().tap("bp_change");
    screen().tap("bp_form_valide");
    // The old password is refused by the service, and that is the point: "B" still sends its own
    // and has not picked up the new one of "A", which shares its login.
    EXPECT_EQ(shop.lastRequest("toolCheckLogin")["pass"], "old-b");
    expectAlert(qtTrId("params_access_failed"));
}

TEST_F(AccountCopy, TheGroupEditorStoresTheNamedGroupsAtEveryClose) {
    storeGroups({"B", "A"});
    storeAccounts({Record{{"label", "Sevilla"}, {"login", "sevilla"}, {"groupe", "B"}}});
    openTool();
    screen().tap("ddl_filtre");
    // The entry for no group comes first, then the groups by name, though they were stored as B,
    // A.
    EXPECT_THAT(screen().texts("dropDown"), ElementsAre(qtTrId("params_no_groupe"), "A", "B"));
    screen().tap(withText("B").in("dropDown"));
    EXPECT_THAT(ticked(), ElementsAre("Sevilla"));
    screen().choose("ddl_filtre", qtTrId("params_no_groupe"));
    // "Sevilla" belongs to "B", so choosing no group unticks it.
    EXPECT_THAT(ticked(), IsEmpty());

    screen().tap("bp_groups");
    screen().tap("bp_remove");
    expectAlert(qtTrId("params_err_supprime_groupe"));
    screen().tap(withText("B").in("lst"));
    screen().tap("bp_remove");
    screen().tap("bp_add");
    screen().tap("bp_add");
    // With "B" removed, "A" is row 0 and the two added groups are rows 1 and 2. Both have their
    // names emptied, and a group without a name is not stored, so "A" alone remains.
    for (int row : {1, 2}) {
        screen().tap(named("row" + QString::number(row)).in("lst"));
        screen().tap(named("row" + QString::number(row)).in("lst"));
        screen().pressKey(Qt::Key_A, Qt::ControlModifier);
        screen().pressKey(Qt::Key_Backspace);
        screen().pressKey(Qt::Key_Return);
    }
    screen().tap("grp_close");
    EXPECT_EQ(stored("XOVGroupesComptes", "groupes"), R"([{"label":"A","data":"A"}])");

    // The account keeps a group that is gone, and its form shows none.
    tick("Sevilla");
    screen().tap("bp_change");
    // The account still names "B", which is no longer among the choices, so the list has no
    // current entry.
    EXPECT_EQ(screen().property(named("lst").in("lst_groupe"), "currentIndex"), -1);
    screen().tap(named("bp_edit_groups").in("lst_groupe"));
    screen().tap("bp_close");
    EXPECT_EQ(stored("XOVGroupesComptes", "groupes"), R"([{"label":"A","data":"A"}])");
    screen().tap(named("bp_edit_groups").in("lst_groupe"));
    screen().tap("bp_add");
    screen().tap(withText(qtTrId("params_nom_groupe")));
    screen().type("C");
    screen().tap("bp_close");
    // "A" came from the store and is written with a data field beside its label; "C", just made in
    // the editor, has the label alone.
    EXPECT_EQ(stored("XOVGroupesComptes", "groupes"), R"([{"label":"A","data":"A"},{"label":"C"}])");
    screen().choose(named("lst").in("lst_groupe"), qtTrId("params_no_groupe"));
    // The stored entry has no password, and the form checks the access before it saves, so one has
    // to be given.
    screen().fill("ti_pass", demo::DemoShop::PASSWORD);
    screen().tap("bp_form_valide");
    // Choosing no group is saved as an empty text in place of the old "B".
    EXPECT_EQ(Json::read(stored("WQVAccounts", "accounts").toText().toUtf8())->toList()[0]["groupe"], "");

    // A group made from the form is offered by the filter too.
    screen().tap("ddl_filtre");
    EXPECT_THAT(screen().texts("dropDown"), ElementsAre(qtTrId("params_no_groupe"), "A", "C"));
}

TEST_F(AccountCopy, ABrokenStoreReadsAsEmptyAndIsSetAside) {
    const QString stores = shop.settings.storage + "/stores/";
    // Broken at the inner level: the file itself is valid JSON, but the text it holds for the
    // accounts breaks off. The groups file below is not JSON at all, so both stages of reading are
    // covered.
    writeFile(stores + "WQVAccounts.json", R"({"accounts": "[{\"label\": "})");
    writeFile(stores + "XOVGroupesComptes.json", "groupes");
    openTool();
    EXPECT_TRUE(screen().shows(withText(qtTrId("copy_no_account"))));
    portray("PopUpParams_account_copy_empty");
    screen().tap("cb_annonces");
    EXPECT_FALSE(screen().shows("bp_copier"));
    screen().tap("ddl_filtre");
    EXPECT_THAT(screen().texts("dropDown"), ElementsAre(qtTrId("params_no_groupe")));
    // The unreadable files are kept under a new name beside the stores, so their contents are not
    // lost when the tool starts from empty lists.
    for (const char* name : {"WQVAccounts", "XOVGroupesComptes"})
        EXPECT_TRUE(QFile::exists(stores + name + ".json.unreadable")) << name;
}

} // namespace
} // namespace tessarune::test
