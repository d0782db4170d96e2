/*
 * Checks timers, scheduled calls and fades. SimulatedClock moves only when told to, which makes
 * exact times testable, while the SystemClock test has to wait for real time to pass.
 */
#include "platform/clock/Fade.h"
#include "platform/clock/SystemClock.h"
#include "support/SimulatedClock.h"
#include "support/Testing.h"

namespace tessarune::test {
namespace {

using testing::ElementsAre;

TEST(Timer, RunsOnElapsedTimeWhateverTheWallClockDoes) {
    SimulatedClock clock;
    std::vector<Milliseconds> beats;
    Timer timer(clock, [&] { beats.push_back(clock.elapsed()); });
    timer.startRepeating(1s);
    clock.advance(1500ms);
    // The wall clock goes back a day halfway between two beats; the next one still comes at 2 s of
    // elapsed time.
    clock.jumpTo(clock.now().addDays(-1));
    clock.advance(1s);
    // Starting again replaces the repetition: one beat at 2500 + 100 ms, and none in the 5 s after
    // it.
    timer.startOnce(100ms);
    clock.advance(5s);
    EXPECT_THAT(beats, ElementsAre(1s, 2s, 2600ms));
}

TEST(SystemClock, CallsInOrderOfDueTimeAndSparesWhatHasGone) {
    SystemClock clock;
    const QObject staying;
    auto leaving = std::make_unique<QObject>();
    QStringList calls;
    const Milliseconds start = clock.elapsed();
    clock.schedule(start + 10s, [&] { calls << "never reached"; });
    // Its context object is destroyed before the call is due, so the call must be dropped.
    clock.after(2ms, leaving.get(), [&] { calls << "gone"; });
    clock.after(30ms, &staying, [&] { calls << "second"; });
    clock.schedule(start + 10ms, [&] { calls << "first"; });
    leaving.reset();

    ASSERT_TRUE(waitUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls, QStringList({"first", "second"}));
}

TEST(Fade, EndsExactlyOnItsTargetAndMayBeDestroyedThere) {
    SimulatedClock clock;
    double level = 1;
    auto fade = std::make_unique<Fade>(clock);
    // The last handler destroys the Fade from within its own call, after which the Fade may not
    // touch its members.
    fade->start({1, 0.2, 1010ms, [&](double value) { level = value; }, [&] { fade.reset(); }});

    clock.advance(500ms);
    EXPECT_NEAR(level, 0.6, 0.01);
    clock.advance(600ms);
    // The comparison is exact: the last step must set the target itself, not a value computed
    // close to it.
    EXPECT_EQ(level, 0.2);
    EXPECT_EQ(fade, nullptr);
}

} // namespace
} // namespace tessarune::test
