#include "support/rig/Endurance.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <iostream>

namespace tessarune::bench {
namespace {

/// Thirty days from a Friday, across the spring change of daylight saving, each kind of fault twice a day. Prints the
/// table of the run; the counters give the longest silences in seconds and the memory of day 30 against day 2. The
/// stand-in service runs in this process, with a thread for each connection, so its memory counts as well.
void thirtyDaysAmongFaults(benchmark::State& state) {
    // The stand-in service starts a thread for each connection, and the allocator would keep an arena of memory for
    // each of those threads after its end: resident, but nobody's.
    mallopt(M_ARENA_MAX, 1);
    const int days = int(state.range(0));
    test::Endurance::Report report;
    for ([[maybe_unused]] auto pass : state) {
        test::Endurance endurance(
            {.days = days, .seed = quint64(state.range(1)), .roundsPerDay = 2, .watchMemory = true});
        report = endurance.run();
    }
    std::cout << '\n' << test::Endurance::table(report).toStdString() << "\n\n";

    for (const auto& [fault, kind] : report.kinds.asKeyValueRange()) {
        state.counters["silence_" + test::nameOf(fault).replace(' ', '_').toStdString()] =
            std::chrono::duration<double>(kind.longestSilence).count();
    }
    state.counters["problems"] = double(report.problems.size());
    // Day 2 is the reference: the first day fills the caches.
    const auto growth = [&state](const std::string& name, const QList<double>& days) {
        if (days.size() < 2)
            return;
        state.counters[name + "_day2_MB"] = days[1];
        state.counters[name + "_last_day_vs_day2_pct"] = 100 * (days.last() / days[1] - 1);
    };
    growth("resident", report.residentMemory);
    growth("anonymous", report.anonymousMemory);
    growth("heap", report.heapMemory);
}
BENCHMARK(thirtyDaysAmongFaults)
    ->ArgNames({"days", "seed"})
    ->Args({30, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace tessarune::bench
