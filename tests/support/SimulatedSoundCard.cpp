/*
 * Reckons from the clock how far each sound has got. A channel keeps its last known position, the
 * time of that reading and the furthest point it may reach, and takes stock again when the sound,
 * the plug or a stop changes that. In the mixing mode a real channel runs beside it, and a
 * repeating timer moves blocks from the mixer to the recording. Channels enter and leave the
 * card's list themselves, so the card must outlive them.
 */
#include "support/SimulatedSoundCard.h"

#include "platform/audio/MixedChannel.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"

namespace tessarune::test {

constexpr Milliseconds BLOCK = 10ms;

/// Follows a channel by the clock; in the mixing mode it also passes everything on to a real one.
class SimulatedSoundCard::SimulatedChannel final : public Channel {
public:
    SimulatedChannel(SimulatedSoundCard& card, Shared<Sound> sound, Milliseconds from, double level,
                     std::unique_ptr<Channel> mixed)
        : card_(card), sound_(std::move(sound)), mixed_(std::move(mixed)), level_(level),
          reached_(std::clamp(from, 0ms, sound_->length())), reach_(reached_), reachedAt_(card.clock_.elapsed()) {
        card_.channels_.append(this);
        QObject::connect(sound_.get(), &Sound::progressed, &listening_, [this] { takeStock(); });
        QObject::connect(sound_.get(), &Sound::failed, &listening_, [this] { takeStock(); });
        // Until this call `reach_` equals `reached_`, which means standing still.
        takeStock();
    }
    ~SimulatedChannel() override { card_.channels_.removeOne(this); }

    Milliseconds position() const override { return mixed_ ? mixed_->position() : counted(); }

    void setLevel(double level) override {
        level_ = level;
        if (mixed_)
            mixed_->setLevel(level);
    }

    void fadeOut(Milliseconds delay, Milliseconds duration) override {
        fadeEnd_ = card_.clock_.elapsed() + delay + duration;
        fadeDuration_ = duration;
        if (mixed_)
            mixed_->fadeOut(delay, duration);
    }

    void stop() override {
        stopped_ = true;
        takeStock();
        if (mixed_)
            mixed_->stop();
    }

    /// Call it whenever something has changed how far the channel can go.
    void takeStock() {
        // The position must be read before the two values it depends on are replaced. With 2 s
        // reached at clock time 10 s, unplugging at 13 s gives 5 s; `reach_` then becomes 5 s too
        // and holds the channel there.
        reached_ = counted();
        reachedAt_ = card_.clock_.elapsed();
        const bool canMove = card_.plugged_ && !stopped_ && (sound_->hasEnded() || !sound_->isBuffering());
        reach_ = canMove ? sound_->length() : reached_;
    }

    std::optional<Playing> playing() const {
        // A sound at its end, a stop, a pulled plug and a wait for data all look the same here:
        // nothing is left to reach.
        if (counted() == reach_)
            return std::nullopt;
        // With a delay of 2 s and a duration of 4 s the end lies 6 s ahead: the ratio starts at
        // 1.5 and is clamped to 1, is 0.5 after 4 s and 0 from 6 s on.
        const double fade =
            fadeEnd_ ? std::clamp(1.0 * (*fadeEnd_ - card_.clock_.elapsed()) / fadeDuration_, 0., 1.) : 1;
        return Playing{sound_->address(), position(), level_ * fade * card_.globalLevel_};
    }

private:
    Milliseconds counted() const { return std::min(reached_ + card_.clock_.elapsed() - reachedAt_, reach_); }

    SimulatedSoundCard& card_;
    Shared<Sound> sound_;
    std::unique_ptr<Channel> mixed_;
    double level_;
    Milliseconds reached_;
    Milliseconds reach_;
    Milliseconds reachedAt_;
    std::optional<Milliseconds> fadeEnd_;
    Milliseconds fadeDuration_{};
    bool stopped_ = false;
    // The context of both connections: they end with it, so a sound that lives longer cannot call
    // into a destroyed channel.
    QObject listening_;
};

SimulatedSoundCard::SimulatedSoundCard(Clock& clock, HttpClient& http, Mode mode)
    : SoundCard(http), clock_(clock), beat_(clock, [this] { mix(); }) {
    if (mode == Mode::Mixing) {
        mixer_ = std::make_unique<Mixer>();
        beat_.startRepeating(BLOCK);
    }
}

SimulatedSoundCard::~SimulatedSoundCard() = default;

std::unique_ptr<Channel> SimulatedSoundCard::play(Shared<Sound> sound, Milliseconds from, double level) {
    if (!plugged_)
        return nullptr;
    auto mixed = mixer_ ? MixedChannel::start(clock_, *mixer_, sound, from, level) : nullptr;
    // Without a mixer a null `mixed` is normal; with one it means that no real channel could be
    // had.
    if (mixer_ && !mixed)
        return nullptr;
    return std::make_unique<SimulatedChannel>(*this, std::move(sound), from, level, std::move(mixed));
}

void SimulatedSoundCard::setGlobalLevel(double level) {
    globalLevel_ = level;
    if (mixer_)
        mixer_->setGlobalLevel(level);
}

void SimulatedSoundCard::setPlugged(bool plugged) {
    plugged_ = plugged;
    for (SimulatedChannel* channel : channels_)
        channel->takeStock();
}

QList<SimulatedSoundCard::Playing> SimulatedSoundCard::playing() const {
    QList<Playing> all;
    for (const SimulatedChannel* channel : channels_) {
        if (const auto playing = channel->playing())
            all.append(*playing);
    }
    return all;
}

void SimulatedSoundCard::mix() {
    std::array<float, ticksIn(BLOCK) * MIX_CHANNELS> block{};
    // Unplugged, the zeroed block is still appended, so the recording keeps pace with the clock.
    if (plugged_)
        mixer_->mix(block);
    else
        mixer_->idle();
    recording_.append(block);
}

} // namespace tessarune::test
