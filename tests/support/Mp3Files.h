#pragma once

#include "platform/audio/SoundTags.h"
#include "platform/clock/Clock.h"

namespace tessarune::test {

/// A steady sine, and how to encode it.
struct Tone {
    enum Id3 { NoTag = 0, V1 = 1, V2 = 2, BothTags = V1 | V2 };

    Milliseconds length = 3s;
    double frequency = 440;
    double amplitude = 0.4;
    /// Of the right side, where it is to differ.
    std::optional<double> rightFrequency;
    int rate = 44100;
    bool mono = false;
    bool variableBitRate = false;
    Id3 id3 = NoTag;
    SoundTags tags;
};

/// The tone as an MP3 file. As in any MP3 file, the encoder puts 1105 silent samples before it and pads its end to a
/// whole frame and more.
QByteArray toneMp3(const Tone& tone);

/// A small, silent MP3 file, made at no cost however long it is. `length` is rounded up to whole frames of 24 ms.
QByteArray silentMp3(Milliseconds length);

} // namespace tessarune::test
