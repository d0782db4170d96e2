#pragma once

#include "platform/audio/AudioOutput.h"

#include <QAudioDevice>
#include <QDeadlineTimer>

#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

namespace tessarune {

/// Plays the mix on the system's default device. It lets go of a device that fails, stops taking sound or is no
/// longer the default, and opens whichever is there then.
class DeviceOutput final : public AudioOutput {
public:
    DeviceOutput();
    ~DeviceOutput() override;

    bool serve(Mixer& mixer) override;

private:
    void followDefaultDevice();
    void open(const QAudioDevice& device);
    void close();

    QAudioDevice device_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;
    QDeadlineTimer nextLook_;
    QDeadlineTimer patience_;
    std::vector<float> block_;
};

} // namespace tessarune
