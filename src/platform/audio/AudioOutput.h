#pragma once

namespace tessarune {

class Mixer;

/// Where the mix goes. It is built, used and destroyed on the audio thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Takes from the mixer as much as there is room for; false while there is nowhere to play.
    virtual bool serve(Mixer& mixer) = 0;
};

} // namespace tessarune
