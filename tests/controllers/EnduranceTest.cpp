#include "support/rig/Endurance.h"

namespace tessarune::test {
namespace {

using testing::IsEmpty;

/// The longest that the design lets an open shop wait in silence: a playlist request lost or refused waits a minute
/// before it is made again, and fallback music begins after seventy seconds without anything to play.
constexpr Milliseconds LONGEST_SILENCE = 90s;

/// A day and a night, from a Saturday morning, among one fault of each kind. The shop closes at 02:30, so it is open
/// when the clock changes.
void expectAShopLeftAloneKeepsPlaying(const QString& start, quint64 seed) {
    Endurance endurance({.start = start, .days = 1, .seed = seed});
    const Endurance::Report report = endurance.run();
    SCOPED_TRACE(Endurance::table(report).toStdString());

    EXPECT_THAT(report.problems, IsEmpty());
    for (const auto& [fault, kind] : report.kinds.asKeyValueRange())
        EXPECT_LE(kind.longestSilence, LONGEST_SILENCE) << nameOf(fault).toStdString();
    EXPECT_LE(report.kinds[Fault::None].longestSilence, 3s);
    EXPECT_LE(report.kinds[Fault::BrokerRestart].longestSilence, 3s);
    EXPECT_GE(report.messagesPlayed, 4);
    EXPECT_GE(report.entries, 1000);
}

TEST(Endurance, TheNightThatLosesAnHour) {
    expectAShopLeftAloneKeepsPlaying("2026-03-28 06:00:00", 11);
}

TEST(Endurance, TheNightThatHasAnHourTwice) {
    expectAShopLeftAloneKeepsPlaying("2026-10-24 06:00:00", 12);
}

} // namespace
} // namespace tessarune::test
