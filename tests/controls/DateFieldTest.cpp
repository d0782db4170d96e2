/*
 * Tests the date field and its calendar: days that survive odd time zones, reports for the user's
 * changes alone, and weeks that start on Monday. The scene binds the field's day to "given" and
 * stores what the user picks in "taken", so the two directions are checked apart. A simulated
 * clock is made before the scene, which fixes what the calendar takes for today.
 */
#include "components/widgets/dates/Day.h"
#include "support/SimulatedClock.h"
#include "support/quick/QmlScene.h"

#include <QScopeGuard>

namespace tessarune::test {
namespace {

constexpr auto FIELD = R"(Item {
    id: scene
    property var given
    property var taken
    property int edits
    property int tapsBehind
    MouseArea { anchors.fill: parent; onClicked: scene.tapsBehind++ }
    DateField {
        objectName: "d1"
        anchors { right: parent.right; bottom: parent.bottom }
        clearable: true
        day: scene.given
        onEdited: day => { scene.taken = day; scene.edits++ }
    }
})";

struct FieldScene : QmlScene {
    explicit FieldScene(QDate date) : QmlScene(FIELD, {1024, 600}, {{"given", QVariant::fromValue(Day(date))}}) {}
    QDate taken() { return root().property("taken").value<Day>().date(); }
};

TEST(DateField, KeepsTheDayInEveryTimeZone) {
    // The scope guard puts the zone back however the test ends. A null value means TZ was not set
    // at all, which differs from set but empty, so it is removed then. tzset() makes the C library
    // read the variable again.
    const auto restore = qScopeGuard([zone = qgetenv("TZ")] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    // Santiago has no midnight on 6 September 2026.
    for (const char* zone : {"America/Santiago", "Pacific/Pago_Pago", "Pacific/Kiritimati"}) {
        qputenv("TZ", zone);
        tzset();
        SimulatedClock clock;
        FieldScene scene({2026, 9, 1});
        EXPECT_EQ(scene.text("d1"), "01/09/2026") << zone;
        scene.tap("d1");
        scene.tap("day6");
        EXPECT_EQ(scene.taken(), QDate(2026, 9, 6)) << zone;
        EXPECT_EQ(scene.text("d1"), "06/09/2026") << zone;
    }
}

TEST(DateField, TellsOnlyTheUsersChangesAndMayBeEmpty) {
    SimulatedClock clock(localTime("2026-12-31 10:00:00"));
    FieldScene scene({});
    EXPECT_EQ(scene.text("d1"), "DD/MM/YYYY");

    scene.tap("d1");
    EXPECT_EQ(scene.text("month"), "December 2026");
    // Two months on from December 2026 is February 2027, across the year's end.
    scene.tap("nextMonth");
    scene.tap("nextMonth");
    scene.tap("day28");
    EXPECT_EQ(scene.taken(), QDate(2027, 2, 28));
    EXPECT_FALSE(scene.shows("calendar"));

    scene.tap("d1");
    scene.tap("previousMonth");
    scene.tapAt({10, 10});
    EXPECT_FALSE(scene.shows("calendar"));
    // The touch that closes the calendar must not reach the mouse area lying under the field.
    EXPECT_EQ(scene.evaluate("tapsBehind"), 0);
    scene.tap("d1");
    scene.tap("day28");
    EXPECT_EQ(scene.evaluate("edits"), 1) << "it reopens on its own month, and the same day is no change";

    scene.tap("d1");
    scene.tap("today");
    EXPECT_EQ(scene.taken(), QDate(2026, 12, 31));
    scene.tap("clear");
    EXPECT_FALSE(scene.taken().isValid());
    EXPECT_FALSE(scene.shows("calendar"));

    // The owner's change shows in the field but is no edit: the three counted are the 28th, today
    // and clear.
    scene.root().setProperty("given", QVariant::fromValue(Day({2025, 1, 2})));
    EXPECT_EQ(scene.text("d1"), "02/01/2025") << "an edit must not undo the owner's binding";
    EXPECT_EQ(scene.evaluate("edits"), 3);
}

TEST(DateField, StartsTheWeekOnMondayInEveryLanguage) {
    SimulatedClock clock;
    FieldScene scene({2026, 3, 18});
    scene.tap("d1");
    // 1 March 2026 is a Sunday, so the 2nd opens the first column and the 1st stands in the last
    // one, above the 8th.
    EXPECT_EQ(scene.item("day2").x(), 0);
    EXPECT_EQ(scene.item("day1").x(), scene.item("day8").x());
    EXPECT_EQ(scene.text("weekdays"), "Mo Tu We Th Fr Sa Su");

    Texts::instance().setLocale("fr_FR");
    EXPECT_EQ(scene.text("month"), "Mars 2026");
    EXPECT_EQ(scene.text("weekdays"), "Lu Ma Me Je Ve Sa Di");
    Texts::instance().setLocale("es_ES");
    EXPECT_EQ(scene.text("weekdays"), "Lu Ma Mi Ju Vi Sá Do");
}

} // namespace
} // namespace tessarune::test
