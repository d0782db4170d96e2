#include "platform/audio/DeviceOutput.h"

#include "platform/audio/Mixer.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace tessarune {

using namespace std::chrono_literals;

/// How long the audio thread may be kept off the processor unheard; also how late a pause or a mute is heard.
constexpr auto BUFFERED = 250ms;
constexpr auto LOOK_INTERVAL = 500ms;
/// A device that takes no sound for this long is opened anew.
constexpr auto MAX_REFUSAL = 5s;
constexpr qsizetype TICK_BYTES = sizeof(float) * MIX_CHANNELS;

DeviceOutput::DeviceOutput() = default;

DeviceOutput::~DeviceOutput() = default;

bool DeviceOutput::serve(Mixer& mixer) {
    if (nextLook_.hasExpired())
        followDefaultDevice();
    if (!sink_)
        return false;

    const qsizetype room = sink_->bytesFree();
    if (room >= TICK_BYTES) {
        const qsizetype ticks = std::min<qsizetype>(room / TICK_BYTES, ticksIn(BUFFERED));
        block_.resize(ticks * MIX_CHANNELS);
        mixer.mix(block_);
        if (stream_->write(reinterpret_cast<const char*>(block_.data()), ticks * TICK_BYTES) > 0)
            patience_.setRemainingTime(MAX_REFUSAL);
    }
    if (room < 0 || sink_->state() == QAudio::StoppedState || patience_.hasExpired())
        close();
    return sink_ != nullptr;
}

void DeviceOutput::followDefaultDevice() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (sink_ && device.id() != device_.id())
        close();
    if (!sink_ && !device.isNull())
        open(device);
    nextLook_.setRemainingTime(LOOK_INTERVAL);
}

void DeviceOutput::open(const QAudioDevice& device) {
    QAudioFormat format;
    format.setSampleRate(MIX_RATE);
    format.setChannelCount(MIX_CHANNELS);
    format.setSampleFormat(QAudioFormat::Float);

    device_ = device;
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setBufferSize(ticksIn(BUFFERED) * TICK_BYTES);
    stream_ = sink_->start();
    patience_.setRemainingTime(MAX_REFUSAL);
    if (!stream_ || sink_->state() == QAudio::StoppedState)
        close();
}

void DeviceOutput::close() {
    stream_ = nullptr;
    sink_.reset();
    // The list of devices lags behind the loss of one.
    nextLook_.setRemainingTime(LOOK_INTERVAL);
}

} // namespace tessarune
