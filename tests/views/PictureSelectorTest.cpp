/*
 * Opens the picture selector at a chosen touch point and checks where its box lands, which picture
 * is marked and which numbers its callback delivers. The callback appends to one list for all
 * openings of a test, so the list shows both the order of the answers and that no opening answered
 * twice. The last test follows a chosen number into the request that saves a new record.
 */
#include "support/screen/ScreenTest.h"
#include "views/popups/pictures/PopPictureSelectorPresenter.h"

namespace tessarune::test {
namespace {

using Selector = PopPictureSelectorPresenter;

struct PictureSelector : ScreenTest {
    void openAt(QPoint touch, const QString& mode, int num) {
        // open() is given no position, so the pointer is moved first: the box takes its place from
        // there.
        QMouseEvent move(QEvent::MouseMove, touch, touch, Qt::NoButton, {}, {});
        QCoreApplication::sendEvent(&screen().window(), &move);
        windows().open<Selector>(mode, num, [this](int number) { answers.append(number); });
    }
    QRectF box() {
        const QQuickItem& item = screen().item(named("box").in("PopPictureSelector"));
        return {item.position(), item.size()};
    }

    QList<int> answers;
};

TEST_F(PictureSelector, OpensBesideTheTouchAndAnswersOnce) {
    openHome();
    openAt({1070, 300}, Selector::MODE_PIC_AMBIANCE, 40);
    // The box keeps 40 above and below it, so a height of 720 goes with a window of 800.
    EXPECT_EQ(box(), QRectF(1070, 40, 200, 720));
    EXPECT_TRUE(screen().shows(named("mark").in("picture40")));
    EXPECT_TRUE(box().contains(screen().item("picture40").mapToScene({10, 10})));
    screen().resize({1200, 700});
    // From 1070 a width of 200 would end at 1270, beyond the new width of 1200, so the box goes to
    // the left of the touch: 1070 - 200 = 870.
    EXPECT_EQ(box(), QRectF(870, 40, 200, 620));
    screen().tap("picture40");
    // Tapping the picture already in use gives no answer and leaves the selector open for another
    // choice.
    EXPECT_TRUE(answers.isEmpty());
    screen().tap("picture75");
    EXPECT_FALSE(screen().shows("PopPictureSelector"));

    openAt({100, 100}, Selector::MODE_PIC_RUZIZI, 0);
    EXPECT_FALSE(screen().shows("mark"));
    screen().tap("picture1");

    openAt({100, 100}, "pic_other", 1);
    // An unknown mode offers no pictures, but the window can still be closed, which answers
    // CANCELLED.
    EXPECT_FALSE(screen().shows("picture1"));
    screen().tap(named("grp_close").in("PopPictureSelector"));
    EXPECT_EQ(answers, (QList{75, 1, Selector::CANCELLED}));
}

TEST_F(PictureSelector, GivesANewRecordItsPicture) {
    openHome();
    screen().tap("grp_grid");
    screen().tap(named("bp_add").in("grp_grid_add"));
    screen().fill("ti_label", "Spring sale");
    portray("PopGridAdd");
    screen().tap(named("bmp").in("PopGridAdd"));
    portray("PopPictureSelector");
    screen().tap("picture3");
    screen().tap(named("bmp").in("PopGridAdd"));
    // Closing the second selector without a choice must leave picture 3 in the record.
    screen().tap(named("grp_close").in("PopPictureSelector"));
    screen().tap("bp_save");
    EXPECT_EQ(shop.lastRequest("saveCCModelGroup")["picnum"].toInt(), 3);
}

} // namespace
} // namespace tessarune::test
