/*
 * Works through the volume editor as a user does: points of a day, copies of a day to others, and
 * groups with a name and a period. Each change is checked on the screen and in the request that
 * the service received, and two of the tests start the application again to see what was kept. The
 * steps of a test build on one another, so their order matters. Shared gestures such as picking a
 * date or expecting a refusal come from WeekScheduleTest.
 */
#include "WeekScheduleTest.h"
#include "models/CCVols.h"

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// From 30 March to 5 April.
const QString QUIET_WEEK = "Semaine feutrée";

struct VolumeEditor : WeekScheduleTest {
    using WeekScheduleTest::WeekScheduleTest;

    void openEditor() { screen().tap("grp_volumes_prg"); }
    // Keeps the texts with an h, such as 9h30, and drops those such as 50%.
    QStringList times() { return screen().texts("lst_items").filter("h"); }
    // A row is found by the time it displays, so a point that has been moved must be looked up
    // under its new time.
    static Target inPoint(const QString& time, const char* control) { return named(control).in(rowWith(time)); }
    // Limits the search to the window, since the form behind it has controls with the same names,
    // such as ti_label, d1 and d2.
    static Target inAddWindow(const char* control) { return named(control).in("PopVolumesGroupAdd"); }
};

// 1 March 2026 is a Sunday, so the editor opens on day 7.
struct VolumeEditorOnSunday : VolumeEditor {
    VolumeEditorOnSunday() : VolumeEditor({.start = "2026-03-01 10:20:00"}) {}
};

TEST_F(VolumeEditor, PointsAreAddedMovedLevelledAndDeleted) {
    openHome();
    openEditor();
    EXPECT_THAT(times(), ElementsAre("7h00", "9h30", "13h00", "16h00", "19h30"));
    // The default group has neither a new name nor a period to offer, and of the groups listed
    // just one can be deleted.
    EXPECT_FALSE(screen().shows("bp_rename") || screen().shows("grp_period"));
    EXPECT_EQ(screen().items(named("grp_trash").in("lst_grps")).size(), 1);

    // The point in force: nothing is heard before the release.
    screen().press(inPoint("9h30", "slide_vol"), {0.98, 0.5});
    // Dragging left by half the width of the slider takes half of the range away and leaves 0.5.
    screen().moveBy({-int(screen().item("slide_vol").width() / 2), 0});
    EXPECT_EQ(callCount("saveCCVolNew"), 0);
    screen().release();
    EXPECT_EQ(core().current_vol_master, 0.5);

    screen().tap("bp_add");
    // The new point takes the time of the last one, so two rows read 19h30. That is why the next
    // step picks the last time label instead of searching by time.
    EXPECT_THAT(times(), ElementsAre("7h00", "9h30", "13h00", "16h00", "19h30", "19h30"));
    screen().tap(*screen().items("lbl_time").last());
    portray("PopEditHour");
    screen().choose("cb_hour", "18");
    // The minutes are not a number. The point ends up at 18h00, not at 18h07 or 18h30.
    screen().fill("cb_min", "7x");
    screen().tap("bp_close");

    // Answering no must keep the 7h00 point, while yes removes the one at 13h00.
    screen().tap(inPoint("7h00", "grp_trash"));
    screen().tap("alert_no");
    screen().tap(inPoint("13h00", "grp_trash"));
    screen().tap("alert_yes");
    EXPECT_THAT(times(), ElementsAre("7h00", "9h30", "16h00", "18h00", "19h30"));
    EXPECT_TRUE(shop.player().isPlaying());

    relaunch();
    openEditor();
    EXPECT_THAT(times(), ElementsAre("7h00", "9h30", "16h00", "18h00", "19h30"));
    EXPECT_EQ(screen().text(inPoint("9h30", "lbl_volume")), "50%");
    EXPECT_EQ(screen().text(inPoint("18h00", "lbl_volume")), "100%");
    portray("PopVolumesEdit");
}

TEST_F(VolumeEditor, APointsTimeIsSetByTapsAloneOnTheSmallestScreen) {
    openHome();
    screen().resize({1024, 600});
    openEditor();
    screen().tap(named("lbl_time").in(rowWith("7h00")));
    screen().chooseInSight("cb_hour", "10");
    screen().tap(named("openButton").in("cb_min"));
    portray("PopEditHour-minutes");
    screen().tapAt({4, 4});
    screen().chooseInSight("cb_min", "45");
    screen().tap("bp_close");
    // The row moves from the first place to the second, as the list stays sorted by time.
    EXPECT_THAT(times(), ElementsAre("9h30", "10h45", "13h00", "16h00", "19h30"));
    // The time travels as seconds since midnight: 36000 + 2700 = 38700 for 10h45.
    EXPECT_EQ(shop.lastRequest("saveCCVolNew")["time"].toInt(), 10 * 3600 + 45 * 60);
}

TEST_F(VolumeEditorOnSunday, ADayIsCopiedWithoutLosingWhatWasTyped) {
    // With no points stored, the times seen below can only come from this test.
    shop.service.edit([](demo::Database& db) { db.volumePoints.clear(); });
    openHome();
    openEditor();
    showGroup(QUIET_WEEK);
    portray("PopVolumesEdit-empty");
    screen().tap("bp_add");
    EXPECT_EQ(wireForm(shop.lastRequest("saveCCVolNew")["day"]), wireForm(7.0));
    // The name is typed but not yet saved. It has to outlive the copying and is sent only when the
    // editor is left.
    rename("Calm");

    screen().tap("bp_dupliquer");
    expectRefusal("bp_save", qtTrId("all_warn_at_least_one_day"));
    screen().tap("cb_semaine");
    // The day being copied cannot be its own target, so ticking the whole week leaves its box out.
    EXPECT_FALSE(screen().item("cb_dimanche").isEnabled() || screen().property("cb_dimanche", "checked").toBool());
    shop.service.refuse("dupliqueVolume");
    screen().tap("bp_save");
    EXPECT_EQ(shop.lastRequest("dupliqueVolume")["days_dest"].toText(), "semaine");
    EXPECT_EQ(shop.takeAlerts().size(), 1);
    shop.service.restoreAll();
    // The refused save has left the window open with its choices. Unticking Wednesday turns the
    // single word for the week into a list of days, with a comma after each.
    screen().tap("cb_mercredi");
    portray("PopDupliquerSemaine");
    screen().tap("bp_save");
    EXPECT_EQ(shop.lastRequest("dupliqueVolume")["days_dest"].toText(), "lundi,mardi,jeudi,vendredi,samedi,");
    EXPECT_EQ(shop.lastRequest("dupliqueVolume")["day_source"].toInt(), 7);
    EXPECT_FALSE(screen().shows("PopDupliquerSemaine"));

    // The rows and the form now stand for the records of the answer.
    screen().tap("lbl_time");
    screen().choose("cb_hour", "09");
    screen().tap("bp_close");
    EXPECT_THAT(times(), ElementsAre("9h00"));
    // Tuesday still has the copy at 8h00 although Sunday has moved to 9h00: the copies are records
    // of their own. Wednesday was unticked and stays empty.
    showDay(1);
    EXPECT_THAT(times(), ElementsAre("8h00"));
    showDay(2);
    EXPECT_THAT(times(), IsEmpty());
    screen().tap("bp_home");
    EXPECT_EQ(core().cc_vols->lst_groupes.at(1)->label, "Calm");
    EXPECT_EQ(shop.lastRequest("saveCCVolGroup")["label"].toText(), "Calm");
}

TEST_F(VolumeEditor, AGroupIsCreatedOnceCheckedWhenLeftAndDeleted) {
    openHome();
    openEditor();
    screen().tap("bp_add_group");
    expectRefusal("bp_save", {}, qtTrId("all_err_no_libelle"));
    // This name is already taken, but the complaint about it comes last, after the checks of both
    // dates, their order and the overlap.
    screen().fill(inAddWindow("ti_label"), "defaut");
    expectRefusal("bp_save", qtTrId("all_err_no_date_debut"));
    pickDate(inAddWindow("d1"), 20);
    expectRefusal("bp_save", qtTrId("all_err_no_date_fin"));
    pickDate(inAddWindow("d2"), 19);
    expectRefusal("bp_save", {}, qtTrId("all_err_date_debut_fin"));
    // The 30th is the first day of the quiet week and collides with it. The 29th, one day earlier,
    // is accepted.
    pickDate(inAddWindow("d2"), 30);
    expectRefusal("bp_save", "La période sélectionnée coïncide avec Semaine feutrée (30/03/2026 - 05/04/2026)",
                  qtTrId("all_err_periode_inadequate"));
    pickDate(inAddWindow("d2"), 29);
    expectRefusal("bp_save", qtTrId("grid_err_nom_existe"));
    screen().fill(inAddWindow("ti_label"), "Sales");
    portray("PopVolumesGroupAdd");

    expectSaveRetriedAndSentOnce("saveCCVolGroup");

    // A second editor has opened on the new group.
    EXPECT_EQ(screen().text("ti_label"), "Sales");
    rename("");
    expectRefusal(group(QUIET_WEEK), qtTrId("volumes_err_no_name"));
    screen().fill("ti_label", "Spring sales");
    // The period ran from 20 to 29, so a start on the 30th falls after its end. Clearing the end
    // then leaves half a period, which is refused too.
    pickDate(formField("d1"), 30);
    expectRefusal("bp_home", qtTrId("all_err_date_debut_fin"));
    screen().tap(named("clear").in(formField("d2")));
    expectRefusal("bp_home", qtTrId("all_err_date_periode_ou_rien"));
    pickDate(formField("d2"), 30);
    expectRefusal("bp_home", qtTrId("all_err_date_chevauche_radio") + " 'Semaine feutrée' (30/03/2026 - 05/04/2026)");
    pickDate(formField("d1"), 21);
    // A period of a single day is valid.
    pickDate(formField("d2"), 21);
    portray("PopVolumesEdit-renaming");
    // Going to another group saves the one being left and ends the renaming.
    showGroup(QUIET_WEEK);
    EXPECT_TRUE(screen().property("ti_label", "readOnly").toBool());

    screen().tap(named("grp_trash").in(group(QUIET_WEEK)));
    screen().tap("alert_yes");
    EXPECT_EQ(screen().text("ti_label"), qtTrId("all_label_par_defaut"));
    screen().tap("bp_home");
    EXPECT_TRUE(screen().shows(group("Spring sales")));
    // The arrow leads home as the home control does.
    screen().tap("bp_back");
    EXPECT_FALSE(screen().shows("PopVolumesEdit"));
    // One refused and one accepted creation, then one save of the new name and period. The refused
    // attempts to leave sent nothing.
    EXPECT_EQ(callCount("saveCCVolGroup"), 3);

    relaunch();
    openEditor();
    EXPECT_THAT(screen().texts("lst_grps"),
                ElementsAre(qtTrId("all_label_par_defaut"), "Spring sales", "21/03/2026", "–", "21/03/2026"));
}

TEST_F(VolumeEditor, FillsItselfWhenTheConfigurationArrives) {
    // Without its configuration the editor opens empty and cannot add. It must fill itself later,
    // without being opened again.
    shop.service.refuse("loadAllPlayerConfig");
    openHome();
    shop.takeAlerts();
    openEditor();
    EXPECT_THAT(screen().texts("lst_grps"), IsEmpty());
    EXPECT_FALSE(screen().item("bp_add").isEnabled());

    shop.service.restoreAll();
    core().loadAllPlayerConfig();
    EXPECT_EQ(times().size(), 5);
}

} // namespace
} // namespace tessarune::test
