#include "platform/audio/SystemSoundCard.h"

#include "platform/audio/AudioThread.h"
#include "platform/audio/DeviceOutput.h"
#include "platform/audio/MixedChannel.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullOutput.h"

namespace tessarune {

SystemSoundCard::SystemSoundCard(Clock& clock, HttpClient& http, Output output)
    : SoundCard(http), clock_(clock), mixer_(std::make_unique<Mixer>()) {
    thread_ = std::make_unique<AudioThread>(*mixer_, [output]() -> std::unique_ptr<AudioOutput> {
        if (output == Output::Null)
            return std::make_unique<NullOutput>();
        return std::make_unique<DeviceOutput>();
    });
}

SystemSoundCard::~SystemSoundCard() = default;

std::unique_ptr<Channel> SystemSoundCard::play(Shared<Sound> sound, Milliseconds from, double level) {
    return thread_->hasDevice() ? MixedChannel::start(clock_, *mixer_, std::move(sound), from, level) : nullptr;
}

void SystemSoundCard::setGlobalLevel(double level) {
    mixer_->setGlobalLevel(level);
}

} // namespace tessarune
