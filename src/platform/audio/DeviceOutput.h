#pragma once

#include "platform/audio/AudioOutput.h"

#include <QDeadlineTimer>

#include <vector>

struct pa_context;
struct pa_mainloop;
struct pa_stream;

namespace tessarune {

/// Plays the mix on the sound server's default device, through libpulse, which PipeWire serves too. The stream names
/// no device, so the server moves it whenever its default changes. A server that goes, or is not there yet, is
/// connected to anew twice a second, for as long as it takes.
class DeviceOutput final : public AudioOutput {
public:
    DeviceOutput();
    ~DeviceOutput() override;
    DeviceOutput(const DeviceOutput&) = delete;
    DeviceOutput& operator=(const DeviceOutput&) = delete;

    bool serve(Mixer& mixer) override;

private:
    void connect();
    void openStream();
    void close();
    bool hasFailed() const;
    bool isReady() const;
    /// Handles what the server has sent, waiting for it until `done` holds or `deadline` has passed.
    template <typename Done>
    void pump(QDeadlineTimer deadline, Done done);

    /// Runs on the audio thread only when it is asked to, so libpulse needs no thread of its own.
    pa_mainloop* loop_;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    QDeadlineTimer nextTry_;
    QDeadlineTimer patience_;
    std::vector<float> block_;
};

} // namespace tessarune
