#include "support/PeakMemory.h"

#include "support/ProcessStatus.h"

#include <malloc.h>

#include <fstream>
#include <stdexcept>

namespace tessarune::bench {
namespace {

double peakMegabytes() {
    const double peak = test::statusMegabytes("VmHWM:");
    if (peak == 0)
        throw std::runtime_error("The system does not tell the peak of resident memory");
    return peak;
}

} // namespace

PeakMemory::PeakMemory() {
    // Memory that was freed earlier would be used again without showing.
    malloc_trim(0);
    // Brings the peak down to the present level.
    if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush))
        throw std::runtime_error("The peak of resident memory cannot be reset");
    start_ = peakMegabytes();
}

double PeakMemory::growth() const {
    return peakMegabytes() - start_;
}

} // namespace tessarune::bench
