/*
 * Drives the weekly message editor by touch and compares three views of the result: the rows on
 * the screen, the requests that reach the simulated service, and what the player is heard to play.
 * Tests start with openHome() and open the editor over it, mostly with openEditor(), then work on
 * controls found by name, by row text or by group. The screen, the shop and the core come from the
 * WeekScheduleTest base and are shared by these steps. Where a change has to last, relaunch()
 * starts the application again and the editor is opened afresh, so what it then shows was stored
 * and not just kept on the screen.
 */
#include "WeekScheduleTest.h"
#include "models/CCMsgs.h"

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// From 23 to 29 March.
const QString LATE_NIGHTS = "Nocturnes d'été";

struct MessageEditor : WeekScheduleTest {
    void openEditor() {
        screen().tap("grp_comm");
        screen().tap("grp_comm_messages");
    }
    /// Each as "09:35 Bienvenue".
    QStringList rows() {
        // The boxes are sorted by their y in the scene, so the list reads from top to bottom
        // whatever order items() gives. The first three texts of a row are joined into its time
        // and the last one is its message: "09", ":", "35" and "Bienvenue" give "09:35 Bienvenue".
        // A row must therefore show at least three texts.
        QStringList shown;
        QList<QQuickItem*> boxes = screen().items("ddl_message");
        std::ranges::sort(boxes, {}, [](const QQuickItem* box) { return box->mapToScene({}).y(); });
        for (const QQuickItem* box : boxes) {
            const QStringList texts = screen().texts(*box->parentItem());
            shown.append(texts.first(3).join("") + ' ' + texts.last());
        }
        return shown;
    }
    void showTab(const char* key) { screen().tap(withText(qtTrId(key)).in("bar_choix")); }
    static Target inRow(const QString& text, const char* control) { return named(control).in(rowWith(text)); }
    static Target inAddWindow(const char* control) { return named(control).in("PopCommMsgFixGroupAdd"); }
};

TEST_F(MessageEditor, ANewRowIsHeardAtItsMinute) {
    shop.service.musicOnly();
    openHome();
    openEditor();
    const QString unchosen = qtTrId("msgfix_err_no_message_selected");
    screen().tap("bp_add");
    screen().tap("bp_add");
    // A new row starts at midnight without a message, and adding a second one is allowed. The
    // placeholder stands once in the list of choices however many rows use it, and nothing is sent
    // while no message is chosen.
    EXPECT_THAT(rows(), ElementsAre("00:00 " + unchosen, "00:00 " + unchosen));
    EXPECT_EQ(screen().property("ddl_message", "model").toStringList().count(unchosen), 1);
    EXPECT_FALSE(screen().shows("grp_play"));
    EXPECT_EQ(callCount("saveCCMsgsNew"), 0);

    // Until the service has given the slot its id, a second change would create it again.
    stallService("saveCCMsgsNew");
    screen().choose("ddl_message", "Welcome");
    EXPECT_FALSE(screen().item(inRow("Welcome", "cb_hour")).isEnabled());
    releaseService();
    screen().choose(inRow("Welcome", "cb_hour"), "10");
    // 75 is no minute, so the row stays at 10:00 and nothing is sent: the two requests counted
    // below are those for the message and for the hour.
    screen().fill(inRow("Welcome", "cb_min"), "75\n");
    EXPECT_THAT(rows(), ElementsAre("00:00 " + unchosen, "10:00 Welcome"));
    EXPECT_EQ(callCount("saveCCMsgsNew"), 2);
    screen().fill(inRow("Welcome", "cb_min"), "21\n");

    // This row was never sent to the service, yet it is removed through the same confirmation as a
    // stored one.
    screen().tap(inRow(unchosen, "grp_trash"));
    screen().tap("alert_yes");
    EXPECT_THAT(rows(), ElementsAre("10:21 Welcome"));
    EXPECT_TRUE(shop.player().isPlaying());
    screen().tap("grp_play");
    EXPECT_EQ(shop.nextHeard(5s).label, "Welcome");

    relaunch();
    openEditor();
    EXPECT_THAT(rows(), ElementsAre("10:21 Welcome"));
    // One second before the slot, so that the next thing heard has to be the message itself, at
    // its minute.
    shop.advanceTo("10:20:59");
    const Shop::Heard next = shop.nextHeard();
    EXPECT_EQ(next.label, "Welcome");
    EXPECT_EQ(next.at.toString("HH:mm"), "10:21");
}

TEST_F(MessageEditor, ARowKeepsItsMessageBesideANamesakeAndGoesWithIt) {
    Value namesake;
    // Two messages now carry the label "Bienvenue", so a label no longer tells which one a slot
    // plays. The id noted here does.
    shop.service.edit([&](demo::Database& db) {
        namesake = db.messages.first({{"CCMG_MED_ID", 581}})["CCMG_ID"];
        db.recordings.update(581, {{"MED_LABEL", "Bienvenue"}});
    });
    openHome();
    openEditor();
    // The row is found by its hour because the label fits two rows. Moved from 11:30 to 08:30 it
    // becomes the first, and the request must still name the namesake's id, not that of the other
    // "Bienvenue".
    screen().choose(inRow("11", "cb_hour"), "08");
    EXPECT_EQ(shop.lastRequest("saveCCMsgsNew")["ccmg_id"].toInt(), namesake.toInt());
    EXPECT_THAT(rows().first(2), ElementsAre("08:30 Bienvenue", "09:35 Bienvenue"));

    // Deleting the message takes its slot along, while the slot and the list entry of the other
    // "Bienvenue" stay.
    core().customerMessageDel(core().cc_msgs->list.findById(namesake.toInt()));
    EXPECT_EQ(rows().first(), "09:35 Bienvenue");
    EXPECT_EQ(screen().property("ddl_message", "model").toStringList().count("Bienvenue"), 1);
}

TEST_F(MessageEditor, ASlotsTimeIsSetByTapsAloneOnTheSmallestScreen) {
    openHome();
    screen().resize({1024, 600});
    openEditor();
    const QString first = rows().first();
    // Each choice changes the text by which the row is found: it is sought as "09" for the hour,
    // then as "06" for the minute.
    screen().chooseInSight(named("cb_hour").in(rowWith("09")), "06");
    screen().chooseInSight(named("cb_min").in(rowWith("06")), "50");
    // mid(5) drops the five characters of the old time and keeps the blank and the label.
    EXPECT_EQ(rows().first(), "06:50" + first.mid(5));
    // The request gives the time in seconds since midnight, here 24600 for 06:50.
    EXPECT_EQ(shop.lastRequest("saveCCMsgsNew")["hour"].toInt(), 6 * 3600 + 50 * 60);
}

TEST_F(MessageEditor, TheCalendarOpensOverTheWindow) {
    openHome();
    core().communicationsEdit(3);
    // Leaving the calendar must uncover the window below it, not close that one too.
    screen().tap(named("bp_home").in("PopCalendar"));
    EXPECT_TRUE(screen().shows("PopCommunication"));
}

TEST_F(MessageEditor, GroupsAndDaysAreCopied) {
    openHome();
    openEditor();
    portray("PopCommMsgFix");
    const QStringList usualMonday = rows();
    screen().tap(named("grp_copy").in(group(qtTrId("all_label_par_defaut"))));
    EXPECT_EQ(screen().text(inAddWindow("ti_label")), "Copy of defaut");
    pickDate(inAddWindow("d1"), 1);
    // The 23rd is the first day of LATE_NIGHTS, so a period from the 1st to the 23rd shares a day
    // with it and is refused. Ending on the 2nd avoids that.
    pickDate(inAddWindow("d2"), 23);
    expectRefusal("bp_save", qtTrId("all_err_periode_inadequate"));
    pickDate(inAddWindow("d2"), 2);
    portray("PopCommMsgFixGroupAdd");
    // The name differs from the existing "defaut" in case alone and still counts as taken.
    screen().fill(inAddWindow("ti_label"), "DEFAUT");
    expectRefusal("bp_save", qtTrId("grid_err_nom_existe"));
    screen().fill(inAddWindow("ti_label"), "Opening");
    screen().tap("bp_save");
    // Saving a copy leaves the editor on the group it showed before, hence the explicit change of
    // group below.
    EXPECT_EQ(screen().text("ti_label"), qtTrId("all_label_par_defaut"));

    showGroup("Opening");
    EXPECT_EQ(rows(), usualMonday);
    screen().tap("bp_dupliquer");
    screen().tap("cb_dimanche");
    screen().tap("bp_save");
    screen().tap(named("grp_trash").in(group(LATE_NIGHTS)));
    screen().tap("alert_yes");

    // Its period ends today, so the editor opens on it.
    relaunch();
    openEditor();
    EXPECT_EQ(screen().text("ti_label"), "Opening");
    // The default group and the copy remain, as the third one was deleted before the relaunch.
    EXPECT_EQ(screen().items("lbl_name").size(), 2);
    // Days count from Monday as 0, so 6 is the Sunday that received the copy of Monday's rows.
    showDay(6);
    EXPECT_EQ(rows(), usualMonday);
}

TEST_F(MessageEditor, HomeChecksAndSavesTheGroupFromEitherTab) {
    openHome();
    openEditor();
    showGroup(LATE_NIGHTS);
    rename("Defaut");
    EXPECT_TRUE(screen().shows(group("Defaut")));
    showTab("msgfix_tab_announcements");
    // A configuration that arrives while the other tab shows must neither bring the messages back
    // nor drop the pending name, which the refusal below still finds to be taken.
    core().loadAllPlayerConfig();
    EXPECT_FALSE(screen().shows("pop_msgfix"));
    expectRefusal("bp_home", qtTrId("grid_err_nom_existe"));

    screen().fill("ti_label", "Late nights");
    pickDate(formField("d1"), 16);
    portray("PopCommMsgFix-dated");
    showTab("msgfix_tab_announcements");
    // The arrow leads home as the home control does.
    Recorded home(core(), RadioEvents::VIEW_HOME);
    screen().tap("bp_back");
    EXPECT_EQ(home.count(), 1);
    EXPECT_FALSE(screen().shows("PopCommunication"));

    relaunch();
    openEditor();
    // The start moved from the 23rd to the 16th, and the end was left alone.
    EXPECT_THAT(screen().texts(group("Late nights")), ElementsAre("Late nights", "16/03/2026", "–", "29/03/2026"));
}

TEST_F(MessageEditor, FillsItselfWhenTheConfigurationArrives) {
    shop.service.refuse("loadAllPlayerConfig");
    openHome();
    shop.takeAlerts();
    openEditor();
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_FALSE(screen().item("bp_add_group").isEnabled());

    // The configuration arrives while the messages are hidden, and they must be filled all the
    // same when their tab returns.
    showTab("msgfix_tab_announcements");
    shop.service.restoreAll();
    core().loadAllPlayerConfig();
    showTab("msgfix_tab_messages");
    // value(0) yields an empty string if there are no rows, so the check fails without reading
    // past the end of the list.
    EXPECT_EQ(rows().value(0), "09:35 Bienvenue");
}

} // namespace
} // namespace tessarune::test
