#include "platform/audio/AudioThread.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"

#include <QEventLoop>
#include <QTimer>

namespace tessarune {

/// Short enough for the position to have moved at each of the player's looks, ten a second.
constexpr std::chrono::milliseconds PERIOD(40);

AudioThread::AudioThread(Mixer& mixer, MakeOutput makeOutput)
    : thread_([this, &mixer, makeOutput = std::move(makeOutput)](std::stop_token stop) {
          run(stop, mixer, *makeOutput());
      }) {}

void AudioThread::run(const std::stop_token& stop, Mixer& mixer, AudioOutput& output) {
    // The sink reports through an event loop; nothing else ever posts to this one.
    QEventLoop loop;
    QTimer beat;
    beat.callOnTimeout([&] {
        const bool playing = output.serve(mixer);
        if (!playing)
            mixer.idle();
        hasDevice_ = playing;
        if (stop.stop_requested())
            loop.quit();
    });
    beat.start(PERIOD);
    loop.exec();
}

} // namespace tessarune
