#include "platform/audio/DeviceOutput.h"

#include "platform/audio/Mixer.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <climits>

namespace tessarune {

using namespace std::chrono_literals;

/// How long the audio thread may be kept off the processor unheard; also how late a pause or a mute is heard.
constexpr auto BUFFERED = 250ms;
constexpr auto RETRY_INTERVAL = 500ms;
/// A server that does not get ready, or a stream that takes no sound, for this long is left and connected anew.
constexpr auto MAX_REFUSAL = 5s;
/// How long a connection may hold the audio thread: on a local socket it takes milliseconds. It gives the first look
/// its answer, so that a player that starts plays at once.
constexpr auto CONNECT_WAIT = 1s;
/// Enough rounds to take everything that arrived in one beat of the audio thread.
constexpr int MAX_ROUNDS = 16;
constexpr size_t TICK_BYTES = sizeof(float) * MIX_CHANNELS;

DeviceOutput::DeviceOutput() : loop_(pa_mainloop_new()) {}

DeviceOutput::~DeviceOutput() {
    close();
    pa_mainloop_free(loop_);
}

bool DeviceOutput::serve(Mixer& mixer) {
    pump(QDeadlineTimer(0), [] { return false; });
    if (context_ && (hasFailed() || (!isReady() && patience_.hasExpired())))
        close();
    if (!context_ && nextTry_.hasExpired())
        connect();
    if (context_ && !stream_ && pa_context_get_state(context_) == PA_CONTEXT_READY)
        openStream();
    if (!isReady())
        return false;

    const size_t room = pa_stream_writable_size(stream_);
    if (room == static_cast<size_t>(-1)) {
        close();
        return false;
    }
    if (room >= TICK_BYTES) {
        const size_t ticks = std::min<size_t>(room / TICK_BYTES, ticksIn(BUFFERED));
        block_.resize(ticks * MIX_CHANNELS);
        mixer.mix(block_);
        // libpulse copies the block, so it is ours again at once.
        if (pa_stream_write(stream_, block_.data(), ticks * TICK_BYTES, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            close();
            return false;
        }
        patience_.setRemainingTime(MAX_REFUSAL);
    } else if (patience_.hasExpired()) {
        close();
        return false;
    }
    return true;
}

void DeviceOutput::connect() {
    nextTry_.setRemainingTime(RETRY_INTERVAL);
    patience_.setRemainingTime(MAX_REFUSAL);
    context_ = pa_context_new(pa_mainloop_get_api(loop_), "Tessarune");
    // Starting a sound server is the session's business, not the player's.
    if (!context_ || pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return close();
    pump(QDeadlineTimer(CONNECT_WAIT), [this] {
        const pa_context_state_t state = pa_context_get_state(context_);
        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
    });
}

void DeviceOutput::openStream() {
    const pa_sample_spec format{.format = PA_SAMPLE_FLOAT32NE, .rate = MIX_RATE, .channels = MIX_CHANNELS};
    constexpr auto DEFAULT = static_cast<uint32_t>(-1);
    // The latency, the server's and the device's together, is what the audio thread keeps ahead.
    const pa_buffer_attr buffer{.maxlength = DEFAULT,
                                .tlength = static_cast<uint32_t>(ticksIn(BUFFERED) * TICK_BYTES),
                                .prebuf = DEFAULT,
                                .minreq = DEFAULT,
                                .fragsize = DEFAULT};
    stream_ = pa_stream_new(context_, "Mix", &format, nullptr);
    if (!stream_ ||
        pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        return close();
    patience_.setRemainingTime(MAX_REFUSAL);
    pump(QDeadlineTimer(CONNECT_WAIT), [this] { return pa_stream_get_state(stream_) != PA_STREAM_CREATING; });
}

void DeviceOutput::close() {
    if (stream_) {
        pa_stream_disconnect(stream_);
        pa_stream_unref(std::exchange(stream_, nullptr));
    }
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(std::exchange(context_, nullptr));
    }
}

bool DeviceOutput::hasFailed() const {
    return !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)) ||
           (stream_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)));
}

bool DeviceOutput::isReady() const {
    return stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY;
}

template <typename Done>
void DeviceOutput::pump(QDeadlineTimer deadline, Done done) {
    for (int round = 1;; ++round) {
        const auto wait = std::chrono::ceil<std::chrono::microseconds>(deadline.remainingTimeAsDuration());
        if (pa_mainloop_prepare(loop_, static_cast<int>(std::min<std::int64_t>(wait.count(), INT_MAX))) < 0 ||
            pa_mainloop_poll(loop_) < 0)
            return;
        const int handled = pa_mainloop_dispatch(loop_);
        if (handled < 0 || done() || (deadline.hasExpired() && (handled == 0 || round == MAX_ROUNDS)))
            return;
    }
}

} // namespace tessarune
