/*
 * Holds interleaved samples and measures them for tests. Times are turned into sample positions
 * and back through ticks, one tick being a sample for each channel. Level, slope and silence are
 * read straight off the samples, a frequency is measured by projecting onto a sine and a cosine,
 * and a track is found by correlating its seconds with the whole recording.
 */
#include "support/Recording.h"

#include "platform/audio/ByteRing.h"
#include "platform/audio/Decoder.h"
#include "platform/audio/MixFormat.h"
#include "platform/audio/Mp3Scanner.h"
#include "support/Correlation.h"

#include <cmath>
#include <numbers>

namespace tessarune::test {
namespace {

// The division drops the channel: with two channels, samples 6 and 7 both belong to tick 3.
Milliseconds timeOf(std::ptrdiff_t sample) {
    return std::chrono::round<Milliseconds>(MixTicks(sample / MIX_CHANNELS));
}

// The limit is 80 dB below full scale, so faint coding noise still counts as silence.
bool isAudible(float sample) {
    return std::abs(sample) > 1e-4f;
}

} // namespace

Recording Recording::decode(const QByteArray& mp3) {
    Recording recording;
    Decoder decoder;
    ByteRing ring(4096);
    Mp3Scanner([&](QByteArrayView frame, auto) {
        while (!frame.isEmpty()) {
            // A frame may be larger than the room left, so it goes in piece by piece, with
            // decoding in between to make room.
            const qsizetype count = std::min<qsizetype>(frame.size(), std::ssize(ring.room()));
            std::copy_n(frame.data(), count, ring.room().data());
            ring.commit(count);
            frame = frame.sliced(count);
            while (decoder.decode(ring, recording.samples_)) {
            }
        }
    }).feed(mp3);
    // Fetches what the decoder still holds after the last frame.
    decoder.drain(recording.samples_);
    return recording;
}

Milliseconds Recording::length() const {
    return timeOf(std::ssize(samples_));
}

Recording Recording::between(Milliseconds from, Milliseconds to) const {
    const auto place = [this](Milliseconds time) {
        // Clamped, so last(10s) of a 4 s recording asks from -6 s and gets all of it.
        return samples_.begin() + std::clamp<std::ptrdiff_t>(ticksIn(time) * MIX_CHANNELS, 0, std::ssize(samples_));
    };
    Recording stretch;
    // A range that ends before it starts becomes empty instead of an invalid pair of iterators.
    stretch.samples_.assign(place(from), place(std::max(from, to)));
    return stretch;
}

float Recording::peak() const {
    float peak = 0;
    for (const float sample : samples_)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// The recording must not be empty, as the sums are divided by its ticks.
double Recording::amplitudeOf(double frequency, Side side) const {
    constexpr double TURN = 2 * std::numbers::pi;
    const size_t ticks = samples_.size() / MIX_CHANNELS;
    double inPhase = 0, inQuadrature = 0;
    for (size_t i = 0; i < ticks; ++i) {
        // A raised-cosine window, whose mean is 1, keeps other frequencies out.
        const double weighted = samples_[i * MIX_CHANNELS + side] * (1 - std::cos(TURN * i / ticks));
        inPhase += weighted * std::cos(TURN * frequency * i / MIX_RATE);
        inQuadrature += weighted * std::sin(TURN * frequency * i / MIX_RATE);
    }
    // The two sums together make the phase irrelevant. A sine of amplitude 0.4 adds up to 0.4 *
    // ticks / 2, which the factor 2 / ticks turns back into 0.4.
    return 2 * std::hypot(inPhase, inQuadrature) / ticks;
}

// Compares neighbours of the same channel. A 440 Hz sine of amplitude 0.4 at 44100 Hz stays near
// 0.0016, while a lone sample of 0.1 in silence gives 0.2.
float Recording::sharpestBend() const {
    float sharpest = 0;
    for (size_t i = MIX_CHANNELS; i + MIX_CHANNELS < samples_.size(); ++i)
        sharpest =
            std::max(sharpest, std::abs(samples_[i - MIX_CHANNELS] - 2 * samples_[i] + samples_[i + MIX_CHANNELS]));
    return sharpest;
}

std::optional<Milliseconds> Recording::firstSound() const {
    const auto first = std::ranges::find_if(samples_, isAudible);
    return first == samples_.end() ? std::nullopt : std::optional(timeOf(first - samples_.begin()));
}

Milliseconds Recording::longestSilence() const {
    std::ptrdiff_t longest = 0, run = 0;
    for (auto sample = std::ranges::find_if(samples_, isAudible); sample != samples_.end(); ++sample) {
        // The run counts samples of all channels, so sound on either side ends it.
        run = isAudible(*sample) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return timeOf(longest);
}

std::optional<Milliseconds> Recording::find(const Recording& track) const {
    constexpr double SAME_SOUND = 0.98;
    const Correlation correlation(mono());
    // Tries one second of the track after another, so a disturbed one does not matter. If second 2
    // to 3 is found at 5000 ms, the track began at 3000 ms; the result is negative when it began
    // before the recording.
    for (Milliseconds from = 0s; from < 5s && from + 1s <= track.length(); from += 1s) {
        const auto match = correlation.bestMatch(track.between(from, from + 1s).mono());
        if (match.likeness > SAME_SOUND)
            return timeOf(match.at * MIX_CHANNELS) - from;
    }
    return std::nullopt;
}

// A sum rather than a mean, as the likeness does not depend on level.
std::vector<double> Recording::mono() const {
    std::vector<double> mono(samples_.size() / MIX_CHANNELS);
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = samples_[i * MIX_CHANNELS + Left] + samples_[i * MIX_CHANNELS + Right];
    return mono;
}

} // namespace tessarune::test
