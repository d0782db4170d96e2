#include "controllers/SynchroSecours.h"
#include "support/PeakMemory.h"
#include "support/rig/Shop.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace tessarune::bench {
namespace {

/// The memory that it takes to mirror one fallback file. The stand-in service runs in this process, so its buffers
/// count as well.
void mirrorOneFile(benchmark::State& state) {
    const qint64 size = state.range(0) * 1'000'000;
    test::Shop shop;
    shop.service.setAccount({{"CCC_SECOURS", ""}});
    shop.logIn();
    shop.service.serveGenerated("medias/secours/Long/mix.mp3", size);
    const Record listing{{"dirs", ValueList{"Long"}}, {"details", ValueList{Value(ValueList{"mix.mp3"})}}};
    shop.service.answer("loadCCSecours", Record{{"code", "OK"}, {"result", listing}});
    SynchroSecours& mirror = shop.engine().fallbackMusic();

    const PeakMemory memory;
    for ([[maybe_unused]] auto pass : state) {
        mirror.start();
        shop.settle();
    }
    state.counters["peak_growth_MB"] = memory.growth();
    state.SetBytesProcessed(size);
    if (QFileInfo(mirror.getSECOURS_LOCAL_DIR() + "Long/mix.mp3").size() != size)
        state.SkipWithError("The file has not arrived");
}
BENCHMARK(mirrorOneFile)->ArgName("MB")->Arg(200)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessarune::bench
