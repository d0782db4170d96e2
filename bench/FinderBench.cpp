#include "models/MediaMP3.h"
#include "support/screen/ScreenTest.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace tessarune::bench {
namespace {

constexpr int FEW = 100, MANY = 10'000;
/// A brisk flick, over nearly all of the shorter list.
constexpr int FRAMES = 120, PIXELS_PER_FRAME = 60;
constexpr double ALLOWED_RATIO = 1.5;

class OpenFinder : public test::ScreenTest {
public:
    OpenFinder() {
        openHome();
        core().viewFindMP3();
        list_ = &screen().item(test::named("lst").in("PopFindMP3"));
    }

    /// Distinct tracks, with the titles and covers of the catalogue's first `FEW`.
    SharedList<MediaMP3> results(int count) const {
        const demo::Tracks catalogue = shop.service.catalogue().tracks();
        SharedList<MediaMP3> found;
        for (int index = 0; index < count; ++index) {
            found.append(MediaMP3::listed(catalogue.at(index % FEW)->row()));
            found.last()->id = index + 1;
        }
        return found;
    }

    /// The mean milliseconds of a frame, from the arrival of the results, through a flick across their middle, to the
    /// emptying of the list.
    double frameTime(const SharedList<MediaMP3>& found) {
        screen().settle();
        QElapsedTimer timer;
        timer.start();
        core().dispatch(RadioEvents::FIND_MP3_RESULT, found);
        drawFrame();
        const qreal spare = read("contentHeight") - read("height") - FRAMES * PIXELS_PER_FRAME;
        if (spare < 0)
            throw std::runtime_error("The results do not show");
        for (int frame = 0; frame < FRAMES; ++frame) {
            list_->setProperty("contentY", read("originY") + spare / 2 + frame * PIXELS_PER_FRAME);
            drawFrame();
        }
        core().dispatch(RadioEvents::FIND_MP3_RESULT, {});
        drawFrame();
        return double(timer.nsecsElapsed()) / 1e6 / (FRAMES + 2);
    }

private:
    void TestBody() override {}
    qreal read(const char* property) const { return list_->property(property).toReal(); }
    void drawFrame() {
        QCoreApplication::processEvents();
        screen().window().grabWindow();
    }

    QQuickItem* list_;
};

/// The two lists take turns, so that whatever else the machine does weighs on both alike.
void showAndScrollResults(benchmark::State& state) {
    OpenFinder finder;
    const SharedList<MediaMP3> few = finder.results(FEW), many = finder.results(MANY);
    finder.frameTime(few); // Builds the rows and fetches the covers.

    double fewTime = 0, manyTime = 0;
    for ([[maybe_unused]] const auto turn : state) {
        fewTime += finder.frameTime(few);
        manyTime += finder.frameTime(many);
    }
    state.counters["frame_ms_100"] = {fewTime, benchmark::Counter::kAvgIterations};
    state.counters["frame_ms_10000"] = {manyTime, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = manyTime / fewTime;
    if (manyTime > ALLOWED_RATIO * fewTime)
        state.SkipWithError(qPrintable(QString("10,000 results take %1 times as long").arg(manyTime / fewTime)));
}
BENCHMARK(showAndScrollResults)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tessarune::bench
