/*
 * Sends a simulated user on random walks through the application, from the home screen, from
 * several editors, on a new device and without the service. RandomUser picks each touch from a
 * seeded generator and lets simulated time pass after it; RandomTouches builds one for each walk
 * and gathers the windows it saw. The tests check nothing themselves: a walk stops as soon as a
 * failure has been recorded anywhere in the test. The same seed and number of touches draw the
 * same choices, which helps to repeat a failing walk.
 */
#include "models/AmbianceItem.h"
#include "models/CCModels.h"
#include "models/Radio.h"
#include "support/screen/ScreenTest.h"

#include <QRandomGenerator>

#include <iostream>
#include <set>

namespace tessarune::test {
namespace {

/// A member of staff who touches anything, at any pace: whatever shows and takes a touch, the controls not yet
/// touched first, now and then a bare spot, a swipe or some typing.
class RandomUser {
public:
    // The screen and the clock are held by reference and must outlive the user.
    RandomUser(Touchscreen& screen, SimulatedClock& clock, quint64 seed)
        : screen_(screen), clock_(clock), random_(seed) {}

    void play(int touches) {
        for (int touch = 0; touch < touches && !testing::Test::HasFailure(); ++touch) {
            noteWindows();
            // Of 100 values, 0 to 74 tap a control, 75 to 84 any spot, 85 to 94 swipe, 95 to 98
            // type a number of up to five digits, and 99 walks away.
            const int kind = bounded(100);
            if (kind < 75)
                tapAControl();
            else if (kind < 85)
                screen_.tapAt({bounded(width()), bounded(height())});
            else if (kind < 95)
                swipe();
            else if (kind < 99)
                screen_.type(QString::number(random_.generate() % 100'000));
            else
                clock_.advance(70s); // Walks away, and the standby screen comes.
            clock_.advance(Milliseconds(bounded(3000)));
        }
        // The loop notes the windows before each touch, so what the last touch opened is still to
        // be noted.
        noteWindows();
    }

    const std::set<QString>& windowsSeen() const { return windows_; }

private:
    // The limit itself is excluded, so a coordinate drawn from the width or height lies inside the
    // window. The limit must be above zero.
    int bounded(int limit) { return static_cast<int>(random_.bounded(limit)); }
    int width() const { return screen_.window().width(); }
    int height() const { return screen_.window().height(); }

    /// The named items that take a touch, in the window and not out of sight.
    QList<QQuickItem*> controls() const {
        QList<QQuickItem*> found;
        const QRectF window(QPointF(), screen_.window().size());
        for (QQuickItem* item : shownItems(*screen_.window().contentItem())) {
            const bool touchable = item->acceptTouchEvents() || item->acceptedMouseButtons() != Qt::NoButton;
            // The centre has to lie in the window because that is where the tap will land. Items
            // without a name are left out, as touched_ remembers controls by name.
            if (!item->objectName().isEmpty() && touchable && item->isEnabled() && window.contains(centreOf(*item)) &&
                item->width() > 0 && item->height() > 0)
                found.append(item);
        }
        return found;
    }

    static QPointF centreOf(const QQuickItem& item) { return item.mapToScene({item.width() / 2, item.height() / 2}); }

    void tapAControl() {
        const QList<QQuickItem*> all = controls();
        if (all.isEmpty())
            return;
        QList<QQuickItem*> fresh;
        std::ranges::copy_if(all, std::back_inserter(fresh),
                             [this](const QQuickItem* item) { return !touched_.contains(item->objectName()); });
        // While there are untouched controls, three draws in four choose among them and the fourth
        // among all. The list of all is not empty here, so neither is the pool.
        const QList<QQuickItem*>& pool = !fresh.isEmpty() && bounded(4) != 0 ? fresh : all;
        QQuickItem* chosen = pool.at(bounded(static_cast<int>(pool.size())));
        // Controls that share a name, such as the same button in several rows, count as touched
        // together. The name is noted before the tap, since the tap may destroy the item.
        touched_.insert(chosen->objectName());
        screen_.tapAt(centreOf(*chosen).toPoint());
    }

    void swipe() {
        const QPoint start(bounded(width()), bounded(height()));
        screen_.pressAt(start);
        // moveBy() takes a distance, so the start is subtracted from the random end point.
        screen_.moveBy(QPoint(bounded(width()), bounded(height())) - start);
        screen_.release();
    }

    void noteWindows() {
        for (const QQuickItem* item : shownItems(*screen_.window().contentItem())) {
            const QString name = item->objectName();
            if (name.startsWith("Pop") || name.startsWith("View"))
                windows_.insert(name);
        }
    }

    Touchscreen& screen_;
    SimulatedClock& clock_;
    QRandomGenerator random_;
    std::set<QString> touched_;
    std::set<QString> windows_;
};

struct RandomTouches : ScreenTest {
    /// A short walk from each place, unless more are asked for: by hand, and under the sanitizers,
    /// TESSARUNE_TEST_TOUCHES=1000 build-sanitize/test-views --gtest_filter='RandomTouches.*'
    static int touches() {
        // The value is 0 when the variable is unset or not a number, so those cases, like a
        // negative number, give the 40 touches.
        const int asked = qEnvironmentVariableIntValue("TESSARUNE_TEST_TOUCHES");
        return asked > 0 ? asked : 40;
    }

    // Each walk has a new user, who has touched nothing yet. The windows are added to those of the
    // earlier walks in the same test.
    void walk(quint64 seed) {
        RandomUser user(screen(), shop.clock, seed);
        user.play(touches());
        seen.insert(user.windowsSeen().begin(), user.windowsSeen().end());
    }

    // Printing from the destructor gives the list for a failed test too.
    ~RandomTouches() override {
        std::cout << "Windows seen:";
        for (const QString& window : seen)
            std::cout << ' ' << window.toStdString();
        std::cout << '\n';
    }

    std::set<QString> seen;
};

TEST_F(RandomTouches, FromTheHomeScreenAndEachEditorLeaveNoWarning) {
    openHome();
    // The empty first entry stands for the home screen. The others call core() when they run,
    // which is after the relaunch, and not when the table is built.
    const std::function<void()> places[] = {
        [] {},
        [this] { core().volumesEdit(nullptr); },
        [this] { core().communicationsEdit(0); },
        [this] { core().communicationsEdit(1); },
        [this] { core().calendarEdit(); },
        [this] { core().GridEdit(core().cc_models->lstModelsGroupes.at(0)); },
        [this] { core().RuZiziEdit(core().listRuZizis.at(0)); },
        [this] { core().AmbianceEdit(core().listAmbiances.at(0)); },
        [this] { core().viewFindMP3({}); },
    };
    for (quint64 place = 0; place < std::size(places) && !HasFailure(); ++place) {
        SCOPED_TRACE("place " + std::to_string(place));
        if (place > 0)
            relaunch();
        places[place]();
        // The place is also the seed, 0 to 8 here, and the tests below use 20 and 30, so no two
        // walks share a series.
        walk(place);
    }
}

TEST_F(RandomTouches, OnANewDeviceLeaveNoWarning) {
    launch();
    walk(20);
}

TEST_F(RandomTouches, InFallbackLeaveNoWarning) {
    // The service goes away before the application opens, so the whole walk runs without it.
    shop.service.goAway();
    openHome();
    walk(30);
}

} // namespace
} // namespace tessarune::test
