#pragma once

#include <complex>
#include <vector>

namespace tessarune::test {

/// Looks for patterns in a signal, whatever their level.
class Correlation {
public:
    struct Match {
        std::ptrdiff_t at = 0;
        /// 1 when the signal there is the pattern times a factor; near 0 when they have nothing in common.
        double likeness = 0;
    };

    explicit Correlation(const std::vector<double>& signal);

    Match bestMatch(const std::vector<double>& pattern) const;

private:
    /// Of the first 0, 1, 2... samples.
    std::vector<double> energy_;
    std::vector<std::complex<double>> spectrum_;
};

} // namespace tessarune::test
