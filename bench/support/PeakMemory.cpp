#include "support/PeakMemory.h"

#include <malloc.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace tessarune::bench {
namespace {

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
            return kibibytes * 1024 / 1e6;
    }
    throw std::runtime_error("The system does not tell the peak of resident memory");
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
