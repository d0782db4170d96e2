#pragma once

#include <memory>
#include <span>
#include <vector>

struct mpg123_handle_struct;
struct soxr;

namespace tessarune {

class ByteRing;

/// Turns MP3 frames of any rate, mono or stereo, into samples of the mix's format, a frame at a time.
class Decoder {
public:
    Decoder();

    /// Takes the next frame from `input` and appends its samples; false when no whole frame is there.
    bool decode(ByteRing& input, std::vector<float>& samples);
    /// After the last frame: appends what the resampler still holds.
    void drain(std::vector<float>& samples);

private:
    void followRate(std::vector<float>& samples);
    /// An `input` without data tells the resampler that no more will come.
    void resample(std::span<const float> input, std::vector<float>& samples);

    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> mp3_;
    /// Null while the frames have the mix's rate.
    std::unique_ptr<soxr, void (*)(soxr*)> resampler_;
};

} // namespace tessarune
