#pragma once

namespace tessarune::bench {

/// Watches this process's resident memory from its construction on. Linux only, and one at a time.
class PeakMemory {
public:
    PeakMemory();

    /// How far the peak has risen above the level at the start, in megabytes.
    double growth() const;

private:
    double start_;
};

} // namespace tessarune::bench
