/*
 * Checks how the elements of a weekly programme are sorted and how their hours are worded, then
 * the editor window that fills, copies, renames and dates such programmes. The window tests share
 * helpers that open a programme by its label and address its rows, hour boxes and tiles by name.
 * Several of them relaunch the application after a change, so that what they read back has been
 * saved and loaded again, not just kept in memory.
 */
#include "WeekScheduleTest.h"
#include "models/AdminParamsItem.h"
#include "models/CCModels.h"
#include "models/Radio.h"
#include "views/popups/grid/GridRules.h"

#include <QAbstractItemModel>

namespace tessarune::test {
namespace {

using testing::Contains;
using testing::Not;

TEST(GridRules, ElementsAreArrangedByNameOrFirstHour) {
    SharedList<CCModelItem> elements;
    // The hour -1 leaves "idle" without any hour, which is why it comes last by first hour and
    // drops out when empty elements are hidden. The mixed case and the accent check that names
    // sort as a reader expects, not by character code.
    for (const auto& [label, hour] : {std::pair{"Écho", 0}, {"Calm", 23}, {"idle", -1}, {"blues", 9}}) {
        elements.append(std::make_shared<CCModelItem>());
        elements.last()->label = label;
        elements.last()->setHour(hour, true);
    }
    const auto shown = [&](GridSort sort, bool hideEmpty) {
        QStringList labels;
        for (const auto& element : arrangedElements(elements, sort, hideEmpty))
            labels.append(element->label);
        return labels.join(' ');
    };
    EXPECT_EQ(shown(GridSort::ByName, false), "blues Calm idle Écho");
    EXPECT_EQ(shown(GridSort::ByFirstHour, false), "Écho blues Calm idle");
    EXPECT_EQ(shown(GridSort::ByName, true), "blues Calm Écho");
}

TEST(GridRules, HeldHoursReadAsRunsFromTheStartOfTheFirstToTheEndOfTheLast) {
    // Bit h stands for the hour from h to h + 1, so hours 9 to 12 set bits 9 to 12 and read as
    // 09:00–13:00.
    const auto mask = [](std::initializer_list<int> hours) {
        int held = 0;
        for (const int hour : hours)
            held |= 1 << hour;
        return held;
    };
    // The last mask sets all 24 bits and must read as one run to 24:00, not to 00:00. Hours 23 and
    // 0 are not joined across midnight.
    for (const auto& [held, runs] : {std::pair{mask({}), ""},
                                     {mask({9, 10, 11, 12}), "09:00–13:00"},
                                     {mask({5}), "05:00–06:00"},
                                     {mask({0, 1, 7, 22, 23}), "00:00–02:00, 07:00–08:00, 22:00–24:00"},
                                     {(1 << 24) - 1, "00:00–24:00"}})
        EXPECT_EQ(hourRuns(held), QString::fromUtf8(runs)) << held;
}

// Adds to the week schedule tests the ways to reach a programme, its elements and the tiles on
// offer.
struct GridEditor : WeekScheduleTest {
    // Looks the record up at each call, since a save or a reload may replace the records; a
    // pointer kept from before could be out of date.
    Shared<CCModelGroupeItem> grid(const QString& label) const {
        return core().cc_models->lstModelsGroupes.find([&](const DatedGroup& each) { return each.label == label; });
    }
    void edit(const QString& label) {
        // The list of programmes may still be open from an earlier step, and then the button that
        // opens it is left alone.
        if (!screen().shows("lst_grids"))
            screen().tap("grp_grid");
        screen().tap(rowWith(displayLabel(label)).in("lst_grids"));
    }

    static Target element(const QString& label) { return rowWith(label).in("lst_elements"); }
    // The box is sought inside the row of its element, because every row has boxes with the same
    // names, one for each hour.
    static Target box(const QString& label, int hour) { return named(QString("cb%1").arg(hour)).in(element(label)); }
    bool holds(const QString& label, int hour) { return screen().property(box(label, hour), "checked").toBool(); }
    static Target tile(const QString& name) {
        return Target("tile of " + name,
                      [name](const QQuickItem& item) {
                          return item.property("pictureCarriesName").isValid() && item.property("name") == name;
                      })
            .in("PopGridAddElement");
    }

    /// A role of every row of a list, whether it is scrolled into view or not.
    QStringList column(const Target& list, const QByteArray& role) {
        const auto* rows = screen().property(list, "model").value<QAbstractItemModel*>();
        QStringList values;
        // Role names are looked up backwards, from the name to the number that the model wants.
        for (int row = 0; row < rows->rowCount(); ++row)
            values.append(rows->index(row, 0).data(rows->roleNames().key(role)).toString());
        return values;
    }
    QStringList elements() { return column("lst_elements", "label"); }
};

TEST_F(GridEditor, ANewProgrammeIsCreatedFilledCopiedAndKept) {
    openHome();
    // Compared again after the editor is left, to show that editing the programme started nothing
    // new in the player.
    const int heardAtFirst = shop.heard.size();
    screen().tap("grp_grid");
    screen().tap(named("bp_add").in("grp_grid_add"));
    expectRefusal("bp_save", qtTrId("grid_err_no_name"));
    // Names are compared without regard to case, so capitals do not make a new name of the default
    // programme's label.
    screen().fill("ti_label", "DEFAUT");
    expectRefusal("bp_save", qtTrId("grid_err_nom_existe"));
    screen().fill("ti_label", "Brunch");
    expectSaveRetriedAndSentOnce("saveCCModelGroup");

    EXPECT_FALSE(screen().shows("PopGridAdd"));
    EXPECT_EQ(screen().text("lbl_info"), "Brunch");
    EXPECT_TRUE(screen().shows("lbl_info_add"));
    portray("PopGridEdit-empty");

    // The switch that hides elements without hours is tapped first, yet the three elements added
    // next, none of which holds an hour, must all be listed.
    screen().tap("cb_masquer");
    screen().tap(tile("Café du matin"));
    screen().tap("bt_ambiance");
    screen().tap(tile("Élégance"));
    EXPECT_FALSE(screen().shows(tile("Élégance")));
    screen().tap("bt_ruzizi");
    screen().tap(tile("Coups de cœur"));
    // The order is by name, not by the order in which the tiles were tapped.
    EXPECT_EQ(elements(), (QStringList{"Café du matin", "Coups de cœur", "Élégance"}));
    EXPECT_FALSE(screen().shows("lbl_info_add"));

    screen().tap(box("Élégance", 9));
    screen().tap(box("Élégance", 10));
    screen().tap(box("Café du matin", 9));
    // An hour belongs to one element: giving 9 to the second takes it from the first, which keeps
    // only 10.
    EXPECT_FALSE(holds("Élégance", 9));
    screen().tap("bp_dupliquer");
    screen().tap(withText("Friday").in("PopDupliquerSemaine"));
    screen().tap("bp_save");

    screen().tap(element("Coups de cœur"), {0.5, 0.2});
    // An element from the bt_ruzizi tab has no help to offer, unlike a genre such as "Pop".
    EXPECT_FALSE(screen().shows("grp_help"));
    screen().tap("grp_del");
    screen().tap("alert_yes");
    // An element that is removed from the programme returns to the tiles on offer.
    EXPECT_TRUE(screen().shows(tile("Coups de cœur")));

    // The copy has replaced every record, and the lists of the home screen must still learn of the new name.
    rename("Sunday brunch");
    screen().tap("bp_home");
    EXPECT_THAT(screen().texts("lst_grids"), Contains("Sunday brunch"));
    EXPECT_TRUE(shop.player().isPlaying());
    EXPECT_EQ(shop.heard.size(), heardAtFirst);

    relaunch();
    edit("Sunday brunch");
    EXPECT_EQ(elements(), (QStringList{"Café du matin", "Élégance"}));
    // Day 0 is the Monday that was filled and day 4 the Friday it was copied to; day 1, the
    // Tuesday, must have stayed empty.
    for (const auto& [day, programmed] : {std::pair{0, true}, {1, false}, {4, true}}) {
        showDay(day);
        EXPECT_EQ(holds("Café du matin", 9), programmed) << day;
        EXPECT_EQ(holds("Élégance", 10), programmed) << day;
        EXPECT_FALSE(holds("Élégance", 9)) << day;
    }
    // The hint tells of a programme without elements, not of a day without hours.
    showDay(1);
    screen().tap("cb_masquer");
    EXPECT_EQ(elements(), QStringList());
    EXPECT_FALSE(screen().shows("lbl_info_add"));
}

TEST_F(GridEditor, TheNewElementComesIntoViewMarkedForAMoment) {
    openHome();
    // On a small screen the list is longer than its view, so the new row can only be seen if the
    // list scrolls to it.
    screen().resize({1024, 600});
    edit(DEFAULT_LABEL);
    screen().tap("bp_sort_hour");
    // Gives an empty string when nothing is suggested, and the check below then stops the test
    // before it looks for a tile without a name.
    const QString added = column("lst_suggestions", "name").value(0);
    ASSERT_FALSE(added.isEmpty());
    screen().tap(tile(added));

    // Holding no hour, it comes last, far below the rows that showed.
    ASSERT_EQ(elements().last(), added);
    EXPECT_TRUE(screen().inSight(element(added)));
    EXPECT_TRUE(screen().property(element(added), "highlighted").toBool());
    portray("PopGridEdit-added");
    // The mark goes by the clock of the test, so no real time passes.
    shop.clock.advance(3s);
    EXPECT_FALSE(screen().property(element(added), "highlighted").toBool());
}

TEST_F(GridEditor, TheHoursHeldReadAsRuns) {
    openHome();
    edit(DEFAULT_LABEL);
    showDay(1);
    const QString first = elements().value(0);
    for (int hour = 0; hour < 24; ++hour) {
        // A tap turns an hour over, so only the hours held may be tapped to start from an empty
        // row.
        if (holds(first, hour))
            screen().tap(box(first, hour));
    }
    // Without hours there is no text of runs at all, rather than an empty one.
    EXPECT_FALSE(screen().shows(named("lbl_runs").in(element(first))));
    for (const int hour : {9, 10, 11, 12, 20})
        screen().tap(box(first, hour));
    EXPECT_EQ(screen().text(named("lbl_runs").in(element(first))), "09:00–13:00, 20:00–21:00");
    EXPECT_TRUE(screen().property(box(first, 9), "joinsNext").toBool());
    // Hour 12 ends its run, so it joins 11 before it but nothing after it; 20 stands alone and
    // joins neither side.
    EXPECT_FALSE(screen().property(box(first, 12), "joinsNext").toBool());
    EXPECT_TRUE(screen().property(box(first, 12), "joinsPrevious").toBool());
    EXPECT_FALSE(screen().property(box(first, 20), "joinsPrevious").toBool());
}

TEST_F(GridEditor, NamePictureAndPeriodAreCheckedAndSavedOnLeaving) {
    openHome();
    const Recorded wentHome(core(), RadioEvents::VIEW_HOME);
    edit("Rythme d'été");
    screen().tap("bmp");
    // Closing the picture selector without a choice is no change, so leaving afterwards must not
    // send a save.
    screen().tap(named("grp_close").in("PopPictureSelector"));
    screen().tap("bp_back");
    EXPECT_EQ(wentHome.count(), 1);
    EXPECT_EQ(callCount("saveCCModelGroup"), 0);

    edit("Rythme d'été");
    rename("");
    expectRefusal("bp_home", qtTrId("grid_err_no_name"));
    rename("VENTES PRIVÉES");
    // The other programme is "Ventes privées": capitals, accented ones included, count as the same
    // name.
    expectRefusal("bp_home", qtTrId("grid_err_nom_existe"));
    rename("Summer");
    // The programme had no period, so an end date alone is refused: both dates are needed, or
    // neither.
    pickDate(formField("d2"), 29);
    expectRefusal("bp_home", qtTrId("all_err_date_periode_ou_rien"));
    // The period would now run from the 30th to the 29th, with its start after its end.
    pickDate(formField("d1"), 30);
    expectRefusal("bp_home", qtTrId("all_err_date_debut_fin"));
    // Start and end on the 29th make a valid single day, but it is also the last day of the
    // private sale, and the last day counts as taken.
    pickDate(formField("d1"), 29);
    expectRefusal("bp_home", qtTrId("all_err_date_chevauche_radio") + " 'Ventes privées' (23/03/2026 - 29/03/2026)");
    // None of the refused attempts has touched the name that the rest of the application sees.
    EXPECT_TRUE(grid("Rythme d'été"));
    // The 30th is the first day after the sale and is accepted as a period of one day.
    pickDate(formField("d1"), 30);
    pickDate(formField("d2"), 30);
    screen().tap("bp_home");

    edit(DEFAULT_LABEL);
    EXPECT_EQ(screen().text("lbl_info"), qtTrId("all_label_par_defaut"));
    EXPECT_FALSE(screen().shows("bp_rename") || screen().shows("grp_period"));
    screen().tap("bmp");
    screen().tap("picture4");
    // The configuration is loaded again while the editor is open, and the picture just picked must
    // survive that and still be saved.
    core().loadAllPlayerConfig();
    screen().tap("bp_home");
    // One for each time the editor was really left, by bp_back or bp_home; the refused attempts
    // have not counted.
    EXPECT_EQ(wentHome.count(), 3);

    relaunch();
    // Stops here if either programme is missing, since the lines below read through both pointers.
    ASSERT_TRUE(grid("Summer") && grid(DEFAULT_LABEL));
    EXPECT_EQ(grid("Summer")->d1, QDate(2026, 3, 30));
    EXPECT_EQ(grid("Summer")->d2, QDate(2026, 3, 30));
    EXPECT_EQ(grid(DEFAULT_LABEL)->picnum, 4);
}

TEST_F(GridEditor, IsOneWindowThatOpensAsItWasLeft) {
    // Done before the application loads its data. The hours allowed to "Pop" pass midnight: from
    // 14 up to and including 2, so 13 and 3 are closed.
    shop.service.edit([](demo::Database& db) {
        db.radios.update(db.radios.first({{"RAD_NAME", "Pop"}})["RAD_ID"], {{"RAD_START", 14}, {"RAD_END", 2}});
    });
    openHome();
    edit("Ventes privées");
    portray("PopGridEdit-dated");
    // Asks for another programme while the window is open; the same window must change over to it.
    core().GridEdit(grid(DEFAULT_LABEL));
    screen().tap("bp_sort_hour");
    screen().tap(element("Café du matin"), {0.5, 0.2});
    portray("PopGridEdit");
    for (const auto& [hour, allowed] : {std::pair{13, false}, {14, true}, {0, true}, {2, true}, {3, false}})
        EXPECT_EQ(screen().item(box("Pop", hour)).isEnabled(), allowed) << hour;

    showDay(6);
    screen().tap("cb_masquer");
    // What remains on Sunday, in order of first hour, with the elements that hold no hour that day
    // hidden.
    const QStringList sunday{"Zen & Spa", "Matinée douce", "Coups de cœur", "Samedi animé", "Dîner aux chandelles"};
    EXPECT_EQ(elements(), sunday);
    screen().tap("bt_ruzizi");
    portray("PopGridEdit-ruzizis");
    screen().fill("ti_find", "c");
    screen().tap("cb_favoris");
    // The search and the favourites leave nothing, because the one match, "Coups de cœur", is
    // already in this programme.
    EXPECT_EQ(column("lst_ruzizis", "name"), QStringList());
    screen().tap("bp_home");
    EXPECT_FALSE(screen().shows("PopGridEdit"));

    edit("Rythme d'été");
    // The search text and the favourites were kept after closing; the match shows now, since this
    // programme does not hold it.
    EXPECT_EQ(column("lst_ruzizis", "name"), QStringList{"Coups de cœur"});
    EXPECT_EQ(screen().property("ti_find", "text"), "c");
    screen().tap("bp_rename");
    screen().tap("bp_home");
    edit("Ventes privées");
    // The name was opened for editing in the former programme, and it stays so for the next one.
    EXPECT_FALSE(screen().property("ti_label", "readOnly").toBool());
    core().GridEdit(grid(DEFAULT_LABEL));
    // The same list as before shows that the day, the sorting and the hiding have all lasted
    // through two other programmes.
    EXPECT_EQ(elements(), sunday);

    // These are its only two hours on Sunday. Once both are taken away it counts as empty and
    // vanishes from the list, which still hides such elements.
    screen().tap(box("Coups de cœur", 12));
    screen().tap(box("Coups de cœur", 13));
    EXPECT_THAT(elements(), Not(Contains("Coups de cœur")));
}

TEST_F(GridEditor, TheWeekdaysStandAtEvenStepsOnEveryScreen) {
    openHome();
    edit(DEFAULT_LABEL);
    // The weekdays are found by their type, since their captions change with the language.
    const Target days = Target("the weekdays", [](const QQuickItem& item) {
                            return item.inherits("QQuickAbstractButton");
                        }).in("ddl_jours");
    for (const QSize size : {QSize(1024, 600), QSize(1280, 800), QSize(1920, 1200)}) {
        screen().resize(size);
        for (const QString& locale : Texts::LOCALES) {
            SCOPED_TRACE((locale + QString(" at %1").arg(size.width())).toStdString());
            core().setLangue(locale);
            if (size.width() == 1920)
                screen().screenshot("PopGridEdit-large");
            const QList<QQuickItem*> buttons = screen().items(days);
            ASSERT_EQ(buttons.size(), 7);
            // Widths are compared within one language and size, so a language with long names may
            // have wider buttons, as long as all seven match.
            for (const QQuickItem* button : buttons)
                EXPECT_NEAR(button->width(), buttons.first()->width(), 1) << qPrintable(shownText(*button));
        }
    }
    core().setLangue("en_US");
}

TEST_F(GridEditor, PlaysTheProgrammeAndTellsOfItsRadios) {
    openHome();
    edit(DEFAULT_LABEL);
    screen().tap(named("bp_play").in("PopGridEdit"));
    // Read from the account on the service's side, which shows that the start of the programme was
    // reported there.
    EXPECT_EQ(shop.service.account()["CCC_LAST_PLAYED_TYPE"].toText(), RadioCore::MODE_PLAY_GRID_MODEL);

    QList<std::pair<int, bool>> asked;
    // The window is the context object, so the connection ends when the window is destroyed.
    QObject::connect(&core(), &RadioCore::radioInfoRequested, &screen().window(),
                     [&](const Shared<Radio>& radio, bool isGenre) {
                         asked.append({radio->id, isGenre});
                     });
    screen().tap(element("Pop"), {0.5, 0.2});
    screen().tap("grp_help");
    const auto pop = core().listRadiosGenre.find([](const Radio& radio) { return radio.name == "Pop"; });
    // One request is expected, with the flag that marks the radio as a genre.
    EXPECT_EQ(asked, (QList{std::pair{pop->id, true}}));
}

TEST_F(GridEditor, OffersOnlyTheTabsThatTheRightsAllow) {
    using enum AdminParamsItem::Right;
    openHome();
    // The calls add up, as no right is turned on again here: at the second opening all five are
    // off, radio_genres_en among them, and the genres must still be listed.
    const auto openWithout = [&](std::initializer_list<AdminParamsItem::Right> rights) {
        for (const auto right : rights)
            core().adminParams->set(right, false);
        edit(DEFAULT_LABEL);
    };

    openWithout({mode_basic_sug_en, radio_genres_en});
    EXPECT_TRUE(screen().shows("lst_ruzizis") && screen().shows("bt_ambiance"));
    EXPECT_FALSE(screen().shows("bt_suggestion") || screen().shows("bt_genre"));
    // Leaves the favourites filter on before the right to it is taken away. With its button gone
    // nobody could clear it, so the count below shows that it no longer narrows the list.
    screen().tap("cb_favoris");
    screen().tap("bp_home");

    openWithout({mode_basic_ruzizi_en, mode_basic_amb_en, favoris_en});
    EXPECT_FALSE(screen().shows("cb_favoris"));
    // All but the one that the programme holds.
    EXPECT_EQ(column("lst_genres", "name").size(), core().listRadiosGenre.size() - 1);
}

TEST_F(GridEditor, FillsItselfWhenTheConfigurationArrives) {
    openHome();
    // Must be fetched before the lists are emptied, as a search by label would find nothing
    // afterwards.
    const auto usual = grid(DEFAULT_LABEL);
    core().cc_models->load({});
    core().listRuZizis.clear();
    // Opens the editor on a programme while the configuration is empty; the load further down has
    // to fill the open window.
    core().GridEdit(usual);
    screen().tap("bt_ruzizi");
    EXPECT_TRUE(screen().shows("lbl_info_add"));

    core().loadAllPlayerConfig();
    EXPECT_EQ(elements().size(), 7);
    // What the programme now holds is left out of the offer again, and the rest of the sources
    // appear.
    EXPECT_THAT(column("lst_ruzizis", "name"), testing::AllOf(Contains("Apéro d'été"), Not(Contains("Coups de cœur"))));

    // A source that the service lists twice is offered once.
    core().listRuZizis.append(
        core().listRuZizis.find([](const Radio& ruzizi) { return ruzizi.name == "Apéro d'été"; }));
    // Going to another tab and back shows the list after the doubled entry was added.
    screen().tap("bt_genre");
    screen().tap("bt_ruzizi");
    EXPECT_EQ(column("lst_ruzizis", "name").count("Apéro d'été"), 1);
}

} // namespace
} // namespace tessarune::test
