/*
 * Finds where a pattern best fits a signal by normalised cross-correlation. The constructor
 * transforms the signal once and keeps running energies, which every search reuses. A search
 * multiplies the spectra, transforms back and divides by both energies, so that level does not
 * count.
 */
#include "support/Correlation.h"

#include <bit>
#include <numbers>
#include <numeric>

namespace tessarune::test {
namespace {

using Spectrum = std::vector<std::complex<double>>;

/// The fast Fourier transform; the size is a power of two.
Spectrum transformed(Spectrum values) {
    const size_t size = values.size();
    Spectrum next(size);
    // Each pass fills the other buffer in an order that needs no bit reversal afterwards. For 8
    // values, half goes 4, 2, 1 while stride goes 1, 2, 4.
    for (size_t half = size / 2, stride = 1; half > 0; half /= 2, stride *= 2) {
        for (size_t i = 0; i < half; ++i) {
            const auto turn = std::polar(1.0, -std::numbers::pi * i / half);
            for (size_t j = 0; j < stride; ++j) {
                const auto a = values[stride * i + j], b = values[stride * (i + half) + j];
                next[stride * 2 * i + j] = a + b;
                next[stride * (2 * i + 1) + j] = (a - b) * turn;
            }
        }
        values.swap(next);
    }
    return values;
}

Spectrum spectrumOf(const std::vector<double>& signal, size_t size) {
    Spectrum values(signal.begin(), signal.end());
    values.resize(size);
    return transformed(std::move(values));
}

} // namespace

Correlation::Correlation(const std::vector<double>& signal)
    : energy_{0}, spectrum_(spectrumOf(signal, std::bit_ceil(signal.size()))) {
    // Samples 1, 2, 3 give 0, 1, 5, 14, so the last two have the energy 14 - 1 = 13.
    for (const double sample : signal)
        energy_.push_back(energy_.back() + sample * sample);
}

Correlation::Match Correlation::bestMatch(const std::vector<double>& pattern) const {
    const size_t size = spectrum_.size();
    // Conjugated, the product comes back by the same transform.
    Spectrum product = spectrumOf(pattern, size);
    for (size_t i = 0; i < size; ++i)
        product[i] *= std::conj(spectrum_[i]);
    const Spectrum sums = transformed(std::move(product));

    // Keeps the divisor above zero where the signal or the pattern is silent.
    constexpr double SILENCE = 1e-6;
    const double patternEnergy = std::inner_product(pattern.begin(), pattern.end(), pattern.begin(), SILENCE);
    Match best;
    // The pattern stays within the signal here, so the circular sums do not wrap around. A pattern
    // longer than the signal leaves the default match.
    for (size_t at = 0; at + pattern.size() < energy_.size(); ++at) {
        const double energy = energy_[at + pattern.size()] - energy_[at] + SILENCE;
        if (const double likeness = sums[at].real() / size / std::sqrt(energy * patternEnergy);
            likeness > best.likeness)
            best = {static_cast<std::ptrdiff_t>(at), likeness};
    }
    return best;
}

} // namespace tessarune::test
