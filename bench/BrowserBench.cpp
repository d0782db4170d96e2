#include "support/screen/LargeCatalogue.h"
#include "support/screen/ScreenTest.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace tessarune::bench {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;

/// The real home screen, scrolled to the RuZizis.
class Home : public test::ScreenTest {
public:
    Home(int ruzizis, bool asTiles) {
        test::addRuzizis(shop.service, ruzizis);
        openHome();
        if (asTiles)
            screen().tap(test::named("bp_view").in("ruzizi"));
        column_ = &screen().item("scroll");
        field_ = &screen().item("ti_find");
        sectionTop_ = screen().item("ruzizi").y();
        scroll(0);
        screen().settle();
    }

    void search(const QString& text) { field_->setProperty("text", text); }
    void scroll(qreal intoSection) { column_->setProperty("contentY", sectionTop_ + intoSection); }
    qsizetype cards() { return screen().items(test::named("card").in("ruzizi")).size(); }
    /// The pictures of the section that have been decoded, also those of cards kept out of sight.
    int pictures() { return decodedIn(screen().item("ruzizi")); }

    /// The seconds for which `change` holds the interface's thread, until all is laid out for the next frame.
    double cost(const std::function<void()>& change) {
        QElapsedTimer timer;
        timer.start();
        change();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        layOut(*column_);
        const double seconds = timer.nsecsElapsed() / 1e9;
        screen().settle();
        return seconds;
    }

private:
    void TestBody() override {}

    static int decodedIn(const QQuickItem& item) {
        int count = item.objectName() == "bmp" && item.property("ready").toBool();
        for (const QQuickItem* child : item.childItems())
            count += decodedIn(*child);
        return count;
    }

    static void layOut(QQuickItem& item) {
        item.ensurePolished();
        const QList<QQuickItem*> children = item.childItems();
        for (const QPointer<QQuickItem>& child : QList<QPointer<QQuickItem>>(children.begin(), children.end())) {
            if (child && child->isVisible())
                layOut(*child);
        }
    }

    QQuickItem* column_ = nullptr;
    QQuickItem* field_ = nullptr;
    qreal sectionTop_ = 0;
};

/// Reports the mean and the worst step in frames of 1/60 s.
void measure(benchmark::State& state, Home& home, const std::function<void(int step)>& act) {
    state.counters["cards"] = static_cast<double>(home.cards());
    double total = 0, worst = 0;
    int step = 0;
    for ([[maybe_unused]] auto pass : state) {
        const double seconds = home.cost([&] { act(step++); });
        state.SetIterationTime(seconds);
        total += seconds;
        worst = std::max(worst, seconds);
    }
    state.counters["pictures"] = home.pictures();
    state.counters["frames"] = total / step / FRAME_SECONDS;
    state.counters["worst_frames"] = worst / FRAME_SECONDS;
}

/// Types a text that keeps all, then a scattered few, then none, and erases it again, key by key.
void keystroke(benchmark::State& state) {
    const QStringList texts{"l", "l.", "l.*", "l.*1", "l.*12", "l.*12x", "l.*12", "l.*1", "l.*", "l.", "l", ""};
    Home home(static_cast<int>(state.range(0)), state.range(1) != 0);
    measure(state, home, [&](int step) { home.search(texts[step % texts.size()]); });
}
BENCHMARK(keystroke)
    ->ArgNames({"items", "tiles"})
    ->ArgsProduct({{20, 500}, {0, 1}})
    ->Iterations(120)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Brings one more row of tiles into sight.
void scrollOneRow(benchmark::State& state) {
    Home home(500, true);
    measure(state, home, [&](int step) { home.scroll(180 * (step + 1)); });
}
BENCHMARK(scrollOneRow)->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessarune::bench
