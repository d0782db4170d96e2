#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/audio/MixFormat.h"

#include <vector>

namespace tessarune {

/// Takes the mix at the pace of a real device, and throws it away.
class NullOutput final : public AudioOutput {
public:
    bool serve(Mixer& mixer) override;

private:
    std::chrono::steady_clock::time_point mixedUntil_ = std::chrono::steady_clock::now();
    std::vector<float> block_;
};

} // namespace tessarune
