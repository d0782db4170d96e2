#pragma once

#include "platform/audio/SoundCard.h"
#include "platform/clock/Timer.h"
#include "support/Recording.h"

namespace tessarune {
class Mixer;
} // namespace tessarune

namespace tessarune::test {

/// A sound card that runs on the given clock. Sounds are really loaded in either mode.
class SimulatedSoundCard final : public SoundCard {
public:
    enum class Mode {
        /// Positions advance exactly, but nothing is decoded: for hours and days.
        Counting,
        /// The real mixer runs, 10 ms at a time, and `recording` keeps what it gives: 21 MB a minute.
        Mixing,
    };

    /// A channel that can be heard.
    struct Playing {
        QString address;
        Milliseconds position;
        /// Its own level, its fade and the global level together.
        double level;
    };

    SimulatedSoundCard(Clock& clock, HttpClient& http, Mode mode = Mode::Counting);
    ~SimulatedSoundCard() override;

    std::unique_ptr<Channel> play(Shared<Sound> sound, Milliseconds from, double level) override;
    void setGlobalLevel(double level) override;

    /// While it is unplugged, it gives no channel and the running ones stand still.
    void setPlugged(bool plugged);

    double globalLevel() const { return globalLevel_; }
    /// The channels that are moving through their sounds now, oldest first.
    QList<Playing> playing() const;
    /// Everything since the card was built, silence included.
    const Recording& recording() const { return recording_; }

private:
    class SimulatedChannel;

    void mix();

    Clock& clock_;
    std::unique_ptr<Mixer> mixer_;
    Timer beat_;
    Recording recording_;
    QList<SimulatedChannel*> channels_;
    double globalLevel_ = 1;
    bool plugged_ = true;
};

} // namespace tessarune::test
