#include "platform/audio/AudioThread.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"

#include <QEventLoop>
#include <QTimer>

namespace tessarune {

/// Short enough for the position to have moved at each of the player's looks, ten a second.
constexpr std::chrono::milliseconds PERIOD(40);

AudioThread::AudioThread(Mixer& mixer, MakeOutput makeOutput, DeviceChanged deviceChanged)
    : deviceChanged_(std::move(deviceChanged)),
      thread_([this, &mixer, makeOutput = std::move(makeOutput)](std::stop_token stop) {
          run(stop, mixer, *makeOutput());
      }) {}

void AudioThread::run(const std::stop_token& stop, Mixer& mixer, AudioOutput& output) {
    // An event loop of the thread's own, for the beat alone: nothing else ever posts to it.
    QEventLoop loop;
    QTimer beat;
    beat.callOnTimeout([&] {
        const bool playing = output.serve(mixer);
        if (!playing)
            mixer.idle();
        // Only a change is posted, so the thread does not allocate at each beat.
        if (hasDevice_.exchange(playing) != playing && deviceChanged_)
            QMetaObject::invokeMethod(
                &news_, [this, playing] { deviceChanged_(playing); }, Qt::QueuedConnection);
        if (stop.stop_requested())
            loop.quit();
    });
    beat.start(PERIOD);
    loop.exec();
}

} // namespace tessarune
