#pragma once

#include "platform/Shared.h"
#include "platform/clock/Clock.h"

namespace tessarune {

class HttpClient;
class Sound;

/// One playing of a sound. It stops with its holder. Starts, stops and changes of level make no click.
class Channel {
public:
    virtual ~Channel() = default;

    /// It stands still while the channel waits for data or for the device, at the end of the sound and once stopped.
    virtual Milliseconds position() const = 0;
    virtual void setLevel(double level) = 0;
    /// After `delay`, lowers the channel from its level to silence in a straight line over `duration`.
    virtual void fadeOut(Milliseconds delay, Milliseconds duration) = 0;
    virtual void stop() = 0;
};

/// Where sounds are played: overlapping channels, each with its level, under one global level. A level is a factor
/// on the samples. Main thread only; the card outlives its channels.
class SoundCard {
public:
    virtual ~SoundCard() = default;
    Q_DISABLE_COPY_MOVE(SoundCard)

    /// Starts loading an http, https or file address; from hosts whose names end with `hostSuffix` alone, when given.
    Shared<Sound> load(const QString& address, const QString& hostSuffix = {});
    /// Plays from `from`, or from the end of what has arrived if that is less. Null while there is no device.
    virtual std::unique_ptr<Channel> play(Shared<Sound> sound, Milliseconds from, double level) = 0;
    virtual void setGlobalLevel(double level) = 0;

protected:
    explicit SoundCard(HttpClient& http) : http_(http) {}

private:
    HttpClient& http_;
};

} // namespace tessarune
