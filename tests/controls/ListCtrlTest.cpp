/*
 * Checks a multiple-choice list by touch. Each test shows the years 1950 to 2019; taps go from the
 * scene into the shared SelectionList, a spy counts its change signals, and the expectations read
 * both the model and the background colour of a row.
 */
#include "components/widgets/selection/SelectionList.h"
#include "support/quick/QmlScene.h"

#include <QSignalSpy>

namespace tessarune::test {
namespace {

using testing::ElementsAre;

class ListCtrl : public testing::Test {
protected:
    // The spy is already listening when this body runs, so the exact counts in the tests also show
    // that setItems raises no change.
    ListCtrl() {
        QList<SelectionList::Item> items;
        for (int year = 1950; year < 2020; ++year)
            items.append({QString::number(year), year});
        years.setItems(items);
    }

    bool looksSelected(const QString& label) {
        return scene.property(rowWith(label), "background.color") == QColor("#FFB400");
    }

    // Declared first because the spy and the scene hold its address and must be destroyed before
    // it.
    SelectionList years;
    QSignalSpy changes{&years, &SelectionList::change};
    QmlScene scene{"ListCtrl { objectName: 'list' }", {200, 240}, {{"model", QVariant::fromValue(&years)}}};
};

TEST_F(ListCtrl, EveryTapTogglesOneItemAndRaisesAChange) {
    for (const char* year : {"1953", "1951", "1952", "1951"})
        scene.tap(withText(year));
    // Values come in the order of tapping; the second tap on 1951 took it out again.
    EXPECT_THAT(years.selectedValues(), ElementsAre(1953, 1952));
    EXPECT_TRUE(looksSelected("1952"));
    EXPECT_FALSE(looksSelected("1951"));

    scene.tap(withText("1952"));
    scene.tap(withText("1953"));
    EXPECT_FALSE(years.hasSelection());
    EXPECT_EQ(changes.size(), 6);
}

TEST_F(ListCtrl, NeitherScrollingNorItsOwnerRaisesAChange) {
    years.setSelectedValues({2015, 1950, 1800});
    scene.drag("list", {0, -100});
    // Values set from code come back in list order, and 1800, which no item has, is dropped.
    EXPECT_THAT(years.selectedValues(), ElementsAre(1950, 2015));
    EXPECT_TRUE(looksSelected("2015"));
    EXPECT_FALSE(looksSelected("2014")) << "a recycled row kept its look";

    years.setItems({{"Jazz", "Jazz"}});
    EXPECT_FALSE(looksSelected("Jazz"));
    EXPECT_EQ(changes.size(), 0);
}

} // namespace
} // namespace tessarune::test
