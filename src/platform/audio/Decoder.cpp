/*
 * Feeds MP3 bytes from a ring to mpg123 and appends each decoded frame as interleaved stereo
 * floats at the mix's rate. Frames of another rate pass through a soxr resampler, replaced
 * whenever mpg123 reports a new format. The resampler holds some sound back, so drain must follow
 * the last frame.
 */
#include "platform/audio/Decoder.h"

#include "platform/audio/ByteRing.h"
#include "platform/audio/MixFormat.h"

#include <mpg123.h>
#include <soxr.h>

namespace tessarune {

constexpr size_t FEED_SIZE = 4096;
constexpr size_t RESAMPLE_TICKS = 2048;

Decoder::Decoder() : mp3_(mpg123_new(nullptr, nullptr), mpg123_delete), resampler_(nullptr, soxr_delete) {
    // It is given whole frames of sound and nothing else, and must give back every sample for positions to be right.
    mpg123_param(mp3_.get(), MPG123_FLAGS, MPG123_QUIET | MPG123_IGNORE_INFOFRAME | MPG123_NO_READAHEAD, 0);
    // Clearing all formats first leaves stereo floats as the only output, so mpg123 doubles mono
    // and the code below can count on two channels.
    mpg123_format_none(mp3_.get());
    constexpr long ANY_RATE = 0;
    mpg123_format2(mp3_.get(), ANY_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_open_feed(mp3_.get());
}

bool Decoder::decode(ByteRing& input, std::vector<float>& samples) {
    for (;;) {
        unsigned char* audio = nullptr;
        size_t size = 0;
        const int outcome = mpg123_decode_frame(mp3_.get(), nullptr, &audio, &size);
        if (outcome == MPG123_OK) {
            const std::span frame(reinterpret_cast<const float*>(audio), size / sizeof(float));
            // An empty frame is kept from the resampler, which could take it for the end of the
            // sound.
            if (!resampler_)
                samples.insert(samples.end(), frame.begin(), frame.end());
            else if (!frame.empty())
                resample(frame, samples);
            return true;
        }
        // This is reported before any sample of the new format, so the old resampler is emptied in
        // time.
        if (outcome == MPG123_NEW_FORMAT) {
            followRate(samples);
            continue;
        }
        const std::span<const char> bytes = input.front();
        if (outcome != MPG123_NEED_MORE || bytes.empty())
            return false;
        // The stretch may stop at the ring's edge; the loop comes back for the rest. mpg123 copies
        // what it is fed, so the bytes can be consumed at once.
        const size_t count = std::min(bytes.size(), FEED_SIZE);
        mpg123_feed(mp3_.get(), reinterpret_cast<const unsigned char*>(bytes.data()), count);
        input.consume(count);
    }
}

void Decoder::drain(std::vector<float>& samples) {
    if (resampler_)
        resample({}, samples);
    // A resampler that has been told of the end takes no more input.
    resampler_.reset();
}

void Decoder::followRate(std::vector<float>& samples) {
    drain(samples);
    long rate = MIX_RATE;
    mpg123_getformat(mp3_.get(), &rate, nullptr, nullptr);
    if (rate != MIX_RATE)
        resampler_.reset(soxr_create(rate, MIX_RATE, MIX_CHANNELS, nullptr, nullptr, nullptr, nullptr));
}

void Decoder::resample(std::span<const float> input, std::vector<float>& samples) {
    size_t inputTicks = input.size() / MIX_CHANNELS;
    size_t made = 0;
    do {
        const size_t before = samples.size();
        samples.resize(before + RESAMPLE_TICKS * MIX_CHANNELS);
        made = 0;
        soxr_process(resampler_.get(), input.data(), inputTicks, nullptr, &samples[before], RESAMPLE_TICKS, &made);
        samples.resize(before + made * MIX_CHANNELS);
        // The first round hands over all the input, and later ones only fetch output. A round that
        // fills all 2048 ticks may have left some behind; one that makes 300 ends the loop.
        inputTicks = 0;
    } while (made == RESAMPLE_TICKS);
}

} // namespace tessarune
