/*
 * Draws the widgets together on one sheet and takes its picture in each language. The C++ side
 * prepares the clock, the day and two selection lists, then passes them to the QML scene as
 * properties of the sheet; the samples there bind to them. The pictures are the only result, so
 * all that is drawn has to be the same on every run.
 */
#include "components/widgets/dates/Day.h"
#include "components/widgets/selection/SelectionList.h"
#include "support/SimulatedClock.h"
#include "support/quick/QmlScene.h"

namespace tessarune::test {
namespace {

// Sample puts a caption above whatever it contains, and the other inline components fix sizes and
// data so that variants differ in one respect, such as renderer or enabled state. The Genres
// samples share one model, so the same rows are selected in each. In Week, a bar starts as many
// days in as its row index and lasts as many as its column index: in row 1, column 2 it starts one
// seventh in and is two sevenths wide. There are three colours for the three rows, so a fourth row
// would need another.
constexpr auto SHEET = R"(Item {
    id: sheet
    property var day
    property SelectionList genres
    property SelectionList years
    component Sample: ColumnLayout {
        property alias name: caption.text
        Label { id: caption; font: Theme.captionFont; color: Theme.textMuted }
    }
    component Genres: ListCtrl { implicitWidth: 180; implicitHeight: 160; model: sheet.genres }
    component Share: VScrubBar { to: 100; value: 50 }
    component Groups: DGGroupesSkin {
        implicitWidth: 180; implicitHeight: 160; selectedIndex: 1
        model: [{label: "North"}, {label: "Coast"}, {label: "Franchises"}]
        columns: DataGridColumn { headerText: "Groups" }
    }
    component Week: DataGridColumn {
        itemRenderer: DataGridCell {
            Rectangle {
                x: parent.width / 7 * parent.rowIndex; y: 6; width: parent.width / 7 * parent.columnIndex; height: 24
                radius: 4; color: ["#922F77", "#85922F", "#92472F"][parent.rowIndex]
            }
        }
    }
    Flow {
        x: 400; y: 24; width: parent.width - x; spacing: 24
        Sample { name: "MobileListRenderer"; Genres {} }
        Sample { name: "ListTextRenderer"; Genres { fillColor: Theme.sunken; delegate: ListTextRenderer {} } }
        Sample { name: "NoSelection, disabled"; Genres { enabled: false; delegate: MobileListNoSelectionRenderer {} } }
        Sample { name: "Years"; Genres { implicitWidth: 34; model: sheet.years; delegate: FilterYearsListRenderer {} } }
        Sample {
            name: "VScrubBar"
            Row { Share {} Share { value: 25; loadedRangeEnd: 75 } Share { enabled: false } }
        }
        Sample {
            name: "DGCalendarSkin"
            DGCalendarSkin {
                implicitWidth: 856; implicitHeight: 192
                model: [{label: "Spring sale"}, {label: "Loyalty card"}, {label: "Weekend"}]
                columns: [DataGridColumn { headerText: "Programme"; width: 180 }, Week { headerText: "2/3 - 8/3" },
                          Week { headerText: "9/3 - 15/3" }, Week { headerText: "16/3 - 22/3" }]
            }
        }
        Sample { name: "DGGroupesSkin"; Groups {} Groups { enabled: false } }
        Sample { name: "VideoPlayerSkin"; VideoPlayerSkin { implicitWidth: 652 } }
    }
    Column {
        x: 24; y: 24; spacing: 16
        Sample { name: "SimpleClock"; SimpleClock {} }
        Sample {
            name: "NumericStepper"
            Row { spacing: 16; NumericStepper { suffix: " h" } NumericStepper { value: 18; enabled: false } }
        }
        Sample {
            name: "DateField"
            Row { spacing: 16; DateField {} DateField { day: sheet.day; enabled: false } }
            DateField { objectName: "open"; day: sheet.day; clearable: true }
        }
    }
})";

TEST(Widgets, Sheet) {
    // Made before the scene, so that the clock and the calendar take their time from it and not
    // from the machine.
    SimulatedClock clock;
    // The scene receives only the addresses of genres and years, so both are declared before it
    // and outlive it.
    SelectionList genres;
    genres.setItems({{"Bebop", 1}, {"Bossa nova", 2}, {"Cool jazz", 3}, {"Gypsy jazz", 4}, {"Swing", 5}});
    // These are values, not positions: 2 and 3 select Bossa nova and Cool jazz.
    genres.setSelectedValues({2, 3});
    QList<SelectionList::Item> decade;
    for (int year = 1980; year < 1990; ++year)
        decade.append({QString::number(year), year});
    SelectionList years;
    years.setItems(decade);
    // Two neighbours and one year apart show how selected rows look side by side and alone.
    years.setSelectedValues({1982, 1983, 1987});

    // The flow begins at x 400, which leaves it 880 of the 1280 pixels: enough for the calendar of
    // 856. A narrower scene would cut the calendar.
    QmlScene scene(SHEET, {1280, 860},
                   {{"day", QVariant::fromValue(Day({2026, 3, 18}))},
                    {"genres", QVariant::fromValue(&genres)},
                    {"years", QVariant::fromValue(&years)}});
    // Opens the date field that has a day and can be cleared, so its calendar is in the pictures
    // as well.
    scene.tap("open");
    scene.screenshotInAllLanguages("Widgets");
}

} // namespace
} // namespace tessarune::test
