/*
 * Drives the announcement editor through its screen as a user would, and checks both what the rows
 * show and what the demo service was sent. Rows are found by their visible text and controls by
 * name within them. Several tests relaunch the player and open the editor again, to show that a
 * change outlives the session in which it was made.
 */
#include "WeekScheduleTest.h"
#include "models/CCPubs.h"

namespace tessarune::test {
namespace {

using testing::ElementsAre;

const QString PARTNER = "Café Brûlerie du Quai", BIKES = "Vélos Hirondelle", LOYALTY = "Carte de fidélité",
              WORKSHOP = "Atelier du samedi";

struct AnnouncementEditor : WeekScheduleTest {
    void openEditor() {
        screen().tap("grp_comm");
        screen().tap("grp_comm_annonces");
    }
    // Each row repeats the same control names, so a control is only unambiguous together with the
    // text of its row.
    static Target inRow(const QString& text, const char* control) { return named(control).in(rowWith(text)); }
    static QString folder(const char* name) { return qtTrId("comm_groupe") + ' ' + name; }
    bool isEnabled(const Target& target) { return screen().item(target).isEnabled(); }
    /// Each as "Jingle Bonne journée on".
    QStringList files() {
        QStringList shown;
        for (QQuickItem* box : screen().items(named("cb").in("lst"))) {
            // The label is a sibling of the box, so it is read from their common parent.
            const QString label = screen().texts(*box->parentItem()).value(0);
            shown.append(label + (box->property("checked").toBool() ? " on" : " off"));
        }
        return shown;
    }
    QStringList periods() {
        QStringList shown;
        for (QQuickItem* day : screen().items(named("ddl_day").in("PopPubsPeriodsEdit")))
            shown.append(screen().texts(*day->parentItem()).join(' '));
        return shown;
    }
    /// Id, plays an hour and whether it plays, as last sent.
    ValueList slotSent() const {
        const auto calls = shop.service.calls("updateCCPubsNbr");
        // With nothing sent yet the list is empty, and value(1) on it then converts to 0 instead
        // of failing.
        return calls.isEmpty() ? ValueList() : calls.last().arguments;
    }
};

TEST_F(AnnouncementEditor, SlotsAreSwitchedOnAndGivenTheirPlaysAnHour) {
    openHome();
    openEditor();
    portray("PopCommAnnonce");
    // The label's colour tells the kinds of row apart: a folder, a slot that can be deleted and
    // one that cannot.
    EXPECT_EQ(screen().property(inRow(folder("maison"), "lbl_label"), "color").value<QColor>(), QColor(0xBDFF00));
    EXPECT_EQ(screen().property(inRow(WORKSHOP, "lbl_label"), "color").value<QColor>(), QColor(0xC3BEFF));
    EXPECT_EQ(screen().property(inRow(LOYALTY, "lbl_label"), "color").value<QColor>(), QColor(Qt::white));
    EXPECT_TRUE(screen().shows(inRow(WORKSHOP, "ico_delete")));
    EXPECT_FALSE(screen().shows(inRow(LOYALTY, "ico_delete")));
    EXPECT_FALSE(screen().shows(inRow(folder("maison"), "grp_play")));
    EXPECT_EQ(screen().text(inRow(LOYALTY, "lbl_categorie")), qtTrId("all_message"));

    // The service imposes this one: only its periods may change.
    EXPECT_FALSE(isEnabled(inRow(PARTNER, "cb_enabled")));
    EXPECT_FALSE(isEnabled(inRow(PARTNER, "sb_freq")));
    EXPECT_TRUE(isEnabled(inRow(PARTNER, "grp_settings")));

    // The opacity is set on the row's content, two levels above the label, and 0.6 marks a slot
    // that is switched off.
    EXPECT_EQ(screen().item(inRow(BIKES, "lbl_label")).parentItem()->parentItem()->opacity(), 0.6);
    // Dimmed, its bar's thumb is one even disc, with nothing showing through it.
    const QQuickItem& thumb = screen().item(inRow(BIKES, "thumb"));
    const QPointF middle = thumb.mapToScene(thumb.boundingRect().center());
    const QImage drawn = screen().window().grabWindow();
    // The second point lies a third of the width to the right of the centre: in a thumb 30 wide
    // that is 10, still inside the radius of 15, so both pixels belong to the disc.
    EXPECT_EQ(drawn.pixelColor(middle.toPoint()), drawn.pixelColor((middle + QPointF(thumb.width() / 3, 0)).toPoint()));
    screen().tap(inRow(BIKES, "cb_enabled"));
    // Dropping the id leaves one play an hour and the slot switched on.
    EXPECT_EQ(slotSent().mid(1), (ValueList{1, "1"}));

    EXPECT_EQ(screen().property(inRow(LOYALTY, "sb_freq"), "to").toInt(), 15);
    // The exact number of plays for this distance is left open; what counts is that it rose above
    // 1 and that the label shows the number that was sent.
    screen().drag(inRow(LOYALTY, "sb_freq"), {60, 0});
    const QString shown = screen().text(inRow(LOYALTY, "lbl_freq"));
    const int plays = slotSent().value(1).toInt();
    EXPECT_GT(plays, 1);
    EXPECT_EQ(shown, QString::number(plays) + "/h");
    EXPECT_TRUE(shop.player().isPlaying());

    relaunch();
    openEditor();
    EXPECT_TRUE(screen().property(inRow(BIKES, "cb_enabled"), "checked").toBool());
    EXPECT_EQ(screen().text(inRow(LOYALTY, "lbl_freq")), shown);
}

TEST_F(AnnouncementEditor, ASlotSwitchedOnLooksOnAtNoPlayAnHourAndASmallDragMovesItsBarOneStep) {
    const QString silent = "Atención al cliente";
    openHome();
    screen().resize({1024, 600});
    openEditor();
    EXPECT_TRUE(screen().property(inRow(silent, "cb_enabled"), "checked").toBool());
    EXPECT_TRUE(isEnabled(inRow(silent, "cb_enabled")));
    EXPECT_EQ(screen().text(inRow(silent, "lbl_freq")), "0/h");
    // Only a slot switched off is dimmed, so this one must not look like it, nor like one the service imposes.
    EXPECT_EQ(screen().item(inRow(silent, "cb_enabled")).opacity(), 1);
    EXPECT_EQ(screen().item(inRow(silent, "lbl_label")).parentItem()->parentItem()->opacity(), 1);
    EXPECT_EQ(screen().property(inRow(silent, "lbl_freq"), "color").value<QColor>(),
              screen().property(inRow(LOYALTY, "lbl_freq"), "color").value<QColor>());
    portray("PopCommAnnonce-silent");

    // A third of a fingertip.
    screen().drag(inRow(silent, "thumb"), {18, 0});
    // A drag of 18 makes one step from 0, and the 90 that follow make five more, 90 / 18, which
    // gives the 6 expected below.
    EXPECT_EQ(slotSent().value(1).toInt(), 1);
    screen().drag(inRow(silent, "thumb"), {90, 0});
    EXPECT_EQ(slotSent().value(1).toInt(), 6);
    EXPECT_EQ(screen().text(inRow(silent, "lbl_freq")), "6/h");
}

TEST_F(AnnouncementEditor, AFolderOpensItsFilesAndLeavesOneOut) {
    openHome();
    openEditor();
    screen().tap(inRow(folder("maison"), "grp_folder"));
    EXPECT_THAT(files(), ElementsAre("Jingle Maison Lumen on", "Jingle Bonne journée on"));
    portray("PopCommAnnonce-folder");
    screen().tap(named("cb").in(rowWith("Jingle Bonne journée")));
    EXPECT_THAT(files(), ElementsAre("Jingle Maison Lumen on", "Jingle Bonne journée off"));
    screen().tap(named("bp_play").in(rowWith("Jingle Maison Lumen")));
    EXPECT_EQ(shop.nextHeard(5s).label, "Jingle Maison Lumen");

    // One panel at a time: the first closes when the second's files arrive.
    screen().tap(inRow(folder("saison"), "grp_folder"));
    // Opening the second folder must leave a single list, and its four files tell it from the
    // first folder, which has two.
    EXPECT_EQ(screen().items("lst").size(), 1);
    EXPECT_EQ(files().size(), 4);
    screen().tap(inRow(folder("saison"), "grp_folder"));
    EXPECT_TRUE(files().isEmpty());

    // Two folders pressed before either list arrives: the last one pressed opens.
    stallService("loadMediasForBL");
    screen().tap(inRow(folder("maison"), "grp_folder"));
    screen().tap(inRow(folder("saison"), "grp_folder"));
    releaseService();
    // Four files again mean that the second folder won, although both requests were pending
    // together.
    EXPECT_EQ(files().size(), 4);
    EXPECT_EQ(screen().items("lst").size(), 1);

    // The slot keeps its panel open for the next window.
    screen().tap("bp_home");
    screen().tap("grp_comm_annonces");
    EXPECT_EQ(files().size(), 4);
    screen().tap(inRow(folder("saison"), "grp_folder"));
    EXPECT_TRUE(files().isEmpty());

    // A list that does not come leaves the panel shut, and a press closes it before the next one asks again.
    shop.service.refuse("loadMediasForBL");
    screen().tap(inRow(folder("maison"), "grp_folder"));
    // The refusal raises an alert, which is taken here as expected.
    shop.takeAlerts();
    EXPECT_TRUE(files().isEmpty());
    shop.service.restoreAll();
    screen().tap(inRow(folder("maison"), "grp_folder"));
    // A shut panel looks the same after a failed load and after a closing press, so the calls are
    // counted: still five after the press that closes, six after the one that asks again.
    EXPECT_EQ(shop.service.calls("loadMediasForBL").size(), 5);
    screen().tap(inRow(folder("maison"), "grp_folder"));
    EXPECT_EQ(shop.service.calls("loadMediasForBL").size(), 6);

    relaunch();
    openEditor();
    screen().tap(inRow(folder("maison"), "grp_folder"));
    // The file left out before the relaunch is still out, and ticking it again must last just as
    // well.
    EXPECT_THAT(files(), ElementsAre("Jingle Maison Lumen on", "Jingle Bonne journée off"));
    screen().tap(named("cb").in(rowWith("Jingle Bonne journée")));
    relaunch();
    openEditor();
    screen().tap(inRow(folder("maison"), "grp_folder"));
    EXPECT_THAT(files(), ElementsAre("Jingle Maison Lumen on", "Jingle Bonne journée on"));
}

TEST_F(AnnouncementEditor, PeriodsAreAddedChangedAndDeleted) {
    openHome();
    openEditor();
    screen().tap(inRow(WORKSHOP, "grp_settings"));
    EXPECT_EQ(screen().text(named("lbl_info").in("PopPubsPeriodsEdit")), WORKSHOP);
    EXPECT_EQ(periods().size(), 2);
    const QQuickItem& box = screen().item(named("box").in("PopPubsPeriodsEdit"));
    // The margins are equal on both sides: 240 + 800 + 240 is 1280 and 175 + 450 + 175 is 800, so
    // the box sits in the middle of a 1280 x 800 window.
    EXPECT_EQ(QRectF(box.x(), box.y(), box.width(), box.height()), QRectF(240, 175, 800, 450));

    screen().tap("bp_add");
    ASSERT_EQ(periods().size(), 3);
    const Target added = named("ddl_day").in("PopPubsPeriodsEdit");
    EXPECT_EQ(screen().items(added).last()->property("currentIndex").toInt(), 0) << "every day";
    // The new period is the last row. Holding on to its item keeps the later lookups in this row,
    // whatever its day and dates come to show.
    const Target fresh(*screen().items(added).last()->parentItem());
    pickDate(named("d1").in(fresh), 9);
    // Every day, the longest choice of the weekday list in most languages, leaves the dates their room.
    for (const QString& locale : Texts::LOCALES) {
        core().setLangue(locale);
        screen().expectReadableTexts();
        EXPECT_FALSE(screen().property(withText("09/03/2026").in(fresh), "truncated").toBool()) << qPrintable(locale);
    }
    // The loop ends in whichever language is last in the list, so a known one is set again before
    // a day is chosen by its label.
    core().setLangue("en_US");
    screen().choose(named("ddl_day").in(fresh), core().ac_days2.at(1).label);
    screen().tap(named("num1").in(fresh), {0.9, 0.5});
    screen().tap(named("num1").in(fresh), {0.9, 0.5});
    portray("PopPubsPeriodsEdit");
    const Value sent = shop.lastRequest("pubPeriodSave");
    // The position in the list is not the value sent: the second entry, at index 1, goes out as
    // day 2.
    EXPECT_EQ(sent["day"], Value(2));
    // Two presses near the right end of the number field have brought the hour to 2.
    EXPECT_EQ(sent["h1"], Value(2));
    EXPECT_EQ(sent["d1"], Value("2026-03-09"));
    screen().tap(named("clear").in(named("d1").in(fresh)));
    // A cleared date is sent as zeros, not left out, and the hour set before must still go with
    // it.
    EXPECT_EQ(shop.lastRequest("pubPeriodSave")["d1"], Value("0000-00-00"));
    EXPECT_EQ(wireForm(shop.lastRequest("pubPeriodSave")["h1"]), wireForm(2));

    EXPECT_FALSE(isEnabled(named("bp_del").in("PopPubsPeriodsEdit"))) << "no period chosen";
    // This picks one of the periods that were there at first, not the new one, so the deletion
    // must hit the chosen row and not simply the last.
    screen().tap(named("rb_select").in(rowWith(core().ac_days2.at(6).label).in("PopPubsPeriodsEdit")));
    screen().tap(named("bp_del").in("PopPubsPeriodsEdit"));
    EXPECT_EQ(periods().size(), 2);
    screen().tap(named("grp_close").in("PopPubsPeriodsEdit"));

    relaunch();
    openEditor();
    screen().tap(inRow(WORKSHOP, "grp_settings"));
    ASSERT_EQ(periods().size(), 2);
    // The hour of 2 identifies the added period, which shows that it was stored and that the
    // deletion spared it.
    EXPECT_EQ(screen().items(named("num1").in("PopPubsPeriodsEdit")).last()->property("value").toInt(), 2);
}

TEST_F(AnnouncementEditor, FillsItselfWhenTheConfigurationArrives) {
    // The refusal must be in place before the home screen opens, so that the editor starts without
    // any configuration.
    shop.service.refuse("loadAllPlayerConfig");
    openHome();
    shop.takeAlerts();
    openEditor();
    EXPECT_EQ(screen().text("lbl_empty"), qtTrId("groups_not_loaded"));

    shop.service.restoreAll();
    // The configuration is asked for again while the editor stays open, so the rows must appear
    // without reopening it.
    core().loadAllPlayerConfig();
    EXPECT_FALSE(screen().shows("lbl_empty"));
    // Rows that arrived late must also work: switching one on sends the same values as in an
    // editor filled from the start.
    screen().tap(inRow(BIKES, "cb_enabled"));
    EXPECT_EQ(slotSent().mid(1), (ValueList{1, "1"}));
}

} // namespace
} // namespace tessarune::test
