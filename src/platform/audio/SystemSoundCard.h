#pragma once

#include "platform/audio/SoundCard.h"

namespace tessarune {

class AudioThread;
class Mixer;

/// The device's own sound output, mixed on a thread of its own.
class SystemSoundCard final : public SoundCard {
public:
    enum class Output {
        /// The system's default device, whichever that is at the time.
        Device,
        /// In real time, to nowhere.
        Null,
    };

    SystemSoundCard(Clock& clock, HttpClient& http, Output output);
    ~SystemSoundCard() override;

    std::unique_ptr<Channel> play(Shared<Sound> sound, Milliseconds from, double level) override;
    void setGlobalLevel(double level) override;

private:
    Clock& clock_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<AudioThread> thread_;
};

} // namespace tessarune
