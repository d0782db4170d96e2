#pragma once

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

    AudioThread(Mixer& mixer, MakeOutput makeOutput);

    /// A device is taken to be there until the thread has had its first look.
    bool hasDevice() const { return hasDevice_; }

private:
    void run(const std::stop_token& stop, Mixer& mixer, AudioOutput& output);

    std::atomic<bool> hasDevice_ = true;
    std::jthread thread_;
};

} // namespace tessarune
