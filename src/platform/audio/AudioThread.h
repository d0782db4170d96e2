#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace tessarune {

class AudioOutput;
class Mixer;

/// The thread that carries the mix to an output, for as long as this object lives.
class AudioThread {
public:
    using MakeOutput = std::function<std::unique_ptr<AudioOutput>()>;
    /// Runs on the thread that built this object, each time the device comes or goes.
    using DeviceChanged = std::function<void(bool present)>;

    AudioThread(Mixer& mixer, MakeOutput makeOutput, DeviceChanged deviceChanged = {});

    /// A device is taken to be there until the thread has had its first look.
    bool hasDevice() const { return hasDevice_; }

private:
    void run(const std::stop_token& stop, Mixer& mixer, AudioOutput& output);

    std::atomic<bool> hasDevice_ = true;
    DeviceChanged deviceChanged_;
    /// Takes the news of the device to the building thread. The audio thread, joined first, never outlives it.
    QObject news_;
    std::jthread thread_;
};

} // namespace tessarune
