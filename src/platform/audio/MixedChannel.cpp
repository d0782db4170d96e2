/*
 * Moves the encoded frames of a sound into a voice that the mixer plays. Construction finds where
 * to start reading; `supply` then copies as much as the voice's ring will take, again when the
 * sound progresses or fails and once a second by timer, until all is in. Level, fade and stop
 * orders pass straight to the voice.
 */
#include "platform/audio/MixedChannel.h"

#include "platform/audio/FrameStore.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/Voice.h"

namespace tessarune {

constexpr Milliseconds TOP_UP_INTERVAL = 1s;

std::unique_ptr<Channel> MixedChannel::start(Clock& clock, Mixer& mixer, Shared<Sound> sound, Milliseconds from,
                                             double level) {
    std::unique_ptr<MixedChannel> channel(new MixedChannel(clock, std::move(sound), from, level));
    return mixer.add(channel->voice_) ? std::move(channel) : nullptr;
}

MixedChannel::MixedChannel(Clock& clock, Shared<Sound> sound, Milliseconds from, double level)
    : sound_(std::move(sound)), from_(std::clamp(from, 0ms, sound_->length())), topUp_(clock, [this] { supply(); }) {
    const FrameStore::Place entry = sound_->frames().entryFor(from_);
    nextByte_ = entry.offset;
    // The voice discards what lies between the entry and `from_`: for 5000ms, an entry at 4950ms
    // leaves 50ms, or 2205 ticks. So `played` counts from `from_`.
    voice_ = std::make_shared<Voice>(ticksIn(from_ - entry.time), level);

    QObject::connect(sound_.get(), &Sound::progressed, &listening_, [this] { supply(); });
    QObject::connect(sound_.get(), &Sound::failed, &listening_, [this] { supply(); });
    // Comes before `supply`, which stops the timer if the whole sound already fits the ring.
    topUp_.startRepeating(TOP_UP_INTERVAL);
    supply();
}

MixedChannel::~MixedChannel() {
    voice_->stop();
}

Milliseconds MixedChannel::position() const {
    return stoppedAt_.value_or(from_ + std::chrono::floor<Milliseconds>(voice_->played()));
}

void MixedChannel::setLevel(double level) {
    voice_->setLevel(level);
}

void MixedChannel::fadeOut(Milliseconds delay, Milliseconds duration) {
    voice_->fadeOut(delay, duration);
}

void MixedChannel::stop() {
    // Fixed now, as the voice still plays while it dies away; a second stop keeps this value.
    stoppedAt_ = position();
    voice_->stop();
    topUp_.stop();
}

void MixedChannel::supply() {
    const FrameStore& frames = sound_->frames();
    ByteRing& input = voice_->input();
    while (const qsizetype count = frames.read(nextByte_, input.room())) {
        input.commit(count);
        nextByte_ += count;
    }
    // A failed sound counts as ended too, so what arrived of it plays out.
    if (sound_->hasEnded() && nextByte_ == frames.size()) {
        voice_->endInput();
        topUp_.stop();
    }
}

} // namespace tessarune
