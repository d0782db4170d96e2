#pragma once

#include "platform/clock/Clock.h"

#include <span>
#include <vector>

namespace tessarune::test {

/// Sound in the mixer's format, and what a test can measure in it.
class Recording {
public:
    enum Side { Left, Right };

    /// The whole of an MP3 file.
    static Recording decode(const QByteArray& mp3);

    void append(std::span<const float> samples) { samples_.insert(samples_.end(), samples.begin(), samples.end()); }
    Milliseconds length() const;
    /// The stretch between two times, as far as it has been recorded.
    Recording between(Milliseconds from, Milliseconds to) const;
    Recording since(Milliseconds from) const { return between(from, length()); }
    Recording last(Milliseconds duration) const { return since(length() - duration); }

    float peak() const;
    /// The amplitude of the sine of that frequency, whatever else sounds with it.
    double amplitudeOf(double frequency, Side side = Left) const;
    /// The largest change of slope from one sample to the next. For a sine that is small; a click makes it large.
    float sharpestBend() const;
    /// Where the first sound is; nothing when all is silent.
    std::optional<Milliseconds> firstSound() const;
    /// The longest silence after the first sound, the one at the end included.
    Milliseconds longestSilence() const;

    /// When `track` began, at whatever level; nothing when it is not in there. One undisturbed second out of its first
    /// five must have been recorded.
    std::optional<Milliseconds> find(const Recording& track) const;

private:
    std::vector<double> mono() const;

    std::vector<float> samples_;
};

} // namespace tessarune::test
