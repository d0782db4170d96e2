#include "support/screen/LargeCatalogue.h"
#include "support/screen/ScreenTest.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace tessarune::bench {
namespace {

constexpr int GRABS = 50;
/// Less than the minute without a touch after which the standby screen comes.
constexpr auto SIMULATED = 40s;
/// Real time for the window to draw the frame that a simulated second may have asked for.
constexpr auto FRAME_WAIT = 30ms;

/// The home screen with 500 RuZizis as tiles in sight, and music playing.
class BusyHome : public test::ScreenTest {
public:
    BusyHome() {
        test::addRuzizis(shop.service, 500);
        openHome();
        screen().tap(test::named("bp_view").in("ruzizi"));
        screen().item("scroll").setProperty("contentY", screen().item("ruzizi").y());
        screen().settle();
        rootView_ = &screen().item("rootView");
        QObject::connect(&screen().window(), &QQuickWindow::frameSwapped, &counting_, [this] { ++frames_; });
    }

    void waitForStandby() {
        shop.clock.advance(60s);
        if (!screen().shows("PopInactive"))
            throw std::runtime_error("The standby screen does not show");
    }
    bool showsHome() const { return rootView_->isVisible(); }
    /// Overrides the player, which hides the home screen beneath the standby screen.
    void showHome(bool shown) {
        rootView_->setVisible(shown);
        screen().settle();
    }

    /// The mean milliseconds of drawing the whole window.
    double frameTime() {
        double total = 0;
        for (int grab = 0; grab < GRABS; ++grab) {
            QElapsedTimer timer;
            timer.start();
            screen().window().grabWindow();
            total += double(timer.nsecsElapsed()) / 1e6;
        }
        return total / GRABS;
    }

    /// The frames that the window draws by itself while the music plays on.
    int framesOver(Milliseconds simulated) {
        frames_ = 0;
        for (Milliseconds passed{}; passed < simulated; passed += 1s) {
            shop.clock.advance(1s);
            [[maybe_unused]] const bool never = test::waitUntil([] { return false; }, FRAME_WAIT);
        }
        return frames_;
    }

private:
    void TestBody() override {}

    QQuickItem* rootView_ = nullptr;
    QObject counting_;
    int frames_ = 0;
};

/// What the window draws with the standby screen over the home screen, against what it would draw if the home screen
/// stayed visible beneath it.
void standbyOverTheHome(benchmark::State& state) {
    BusyHome home;
    const int homeFrames = home.framesOver(SIMULATED);
    const double homeTime = home.frameTime();
    home.waitForStandby();
    const int standbyFrames = home.framesOver(SIMULATED);
    if (home.showsHome())
        return state.SkipWithError("The home screen is drawn beneath the standby screen");

    double standbyTime = 0, drawingHomeTime = 0;
    for ([[maybe_unused]] const auto turn : state) {
        standbyTime += home.frameTime();
        home.showHome(true);
        drawingHomeTime += home.frameTime();
        home.showHome(false);
    }
    state.counters["frames_home"] = homeFrames;
    state.counters["frames_standby"] = standbyFrames;
    state.counters["frames_ratio"] = double(standbyFrames) / homeFrames;
    state.counters["frame_ms_home"] = homeTime;
    state.counters["frame_ms_standby"] = {standbyTime, benchmark::Counter::kAvgIterations};
    state.counters["frame_ms_over_home"] = {drawingHomeTime, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = standbyTime / drawingHomeTime;
}
BENCHMARK(standbyOverTheHome)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tessarune::bench
