#include "support/rig/Endurance.h"

namespace tessarune::test {
namespace {

using testing::IsEmpty;

/// A day and a night, from a Saturday morning, among one fault of each kind, each leaving the shop at most twenty
/// seconds of silence. The shop closes at 02:30, so it is open
/// when the clock changes.
void expectAShopLeftAloneKeepsPlaying(const QString& start, quint64 seed) {
    Endurance endurance({.start = start, .days = 1, .seed = seed});
    const Endurance::Report report = endurance.run();
    SCOPED_TRACE(Endurance::table(report).toStdString());

    // A silence over twenty seconds, whatever the fault, is one of the problems.
    EXPECT_THAT(report.problems, IsEmpty());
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
