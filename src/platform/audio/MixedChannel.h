#pragma once

#include "platform/audio/SoundCard.h"
#include "platform/clock/Timer.h"

#include <QObject>

namespace tessarune {

class Mixer;
class Voice;

/// The main thread's side of a channel: it keeps a voice of the mixer supplied with the frames of a sound.
class MixedChannel final : public Channel {
public:
    /// Null when the mixer has no room.
    static std::unique_ptr<Channel> start(Clock& clock, Mixer& mixer, Shared<Sound> sound, Milliseconds from,
                                          double level);
    ~MixedChannel() override;

    Milliseconds position() const override;
    void setLevel(double level) override;
    void fadeOut(Milliseconds delay, Milliseconds duration) override;
    void stop() override;

private:
    MixedChannel(Clock& clock, Shared<Sound> sound, Milliseconds from, double level);
    void supply();

    Shared<Sound> sound_;
    Milliseconds from_;
    std::optional<Milliseconds> stoppedAt_;
    qint64 nextByte_ = 0;
    Shared<Voice> voice_;
    Timer topUp_;
    /// The context of the connections to the sound.
    QObject listening_;
};

} // namespace tessarune
