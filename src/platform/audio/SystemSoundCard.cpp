/*
 * Joins one mixer to one audio thread and starts channels on them. The thread is given a function
 * that makes its output, for the device or for nowhere, and a callback that logs whether a device
 * is present. `play` gives null both without a device and when the mixer has no free slot, so
 * callers must expect it.
 */
#include "platform/audio/SystemSoundCard.h"

#include "platform/audio/AudioThread.h"
#include "platform/audio/DeviceOutput.h"
#include "platform/audio/MixedChannel.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullOutput.h"
#include "platform/console/LogChannel.h"

namespace tessarune {

namespace {

constexpr LogChannel LOG("Sound");

/// Both at error level: a shop without music is the fault that matters most, and its end tells how long it lasted.
void reportDevice(bool present) {
    if (present)
        LOG.error("The sound output is back: channels play again");
    else
        LOG.error("No sound output: no channel plays until the sound server and a device are there");
}

} // namespace

SystemSoundCard::SystemSoundCard(Clock& clock, HttpClient& http, Output output)
    : SoundCard(http), clock_(clock), mixer_(std::make_unique<Mixer>()) {
    // Built after the mixer and, by the order of the members, destroyed before it, since the
    // thread is given a reference to it.
    thread_ = std::make_unique<AudioThread>(
        *mixer_,
        [output]() -> std::unique_ptr<AudioOutput> {
            if (output == Output::Null)
                return std::make_unique<NullOutput>();
            return std::make_unique<DeviceOutput>();
        },
        reportDevice);
}

SystemSoundCard::~SystemSoundCard() = default;

std::unique_ptr<Channel> SystemSoundCard::play(Shared<Sound> sound, Milliseconds from, double level) {
    return thread_->hasDevice() ? MixedChannel::start(clock_, *mixer_, std::move(sound), from, level) : nullptr;
}

void SystemSoundCard::setGlobalLevel(double level) {
    mixer_->setGlobalLevel(level);
}

} // namespace tessarune
