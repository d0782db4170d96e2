/*
 * Adds up the playing voices into one block and scales it by the global level. `add` lends a voice
 * through a slot and keeps it owned until a later `add` finds that slot emptied by `mix` or
 * `idle`, so the audio thread frees none.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/Voice.h"

namespace tessarune {

bool Mixer::add(std::shared_ptr<Voice> voice) {
    for (size_t slot = 0; slot < SLOTS; ++slot) {
        if (lent_[slot])
            continue;
        // The first empty slot takes the voice; the others only let go of what has been given back.
        owned_[slot] = std::move(voice);
        lent_[slot] = owned_[slot].get();
    }
    // The move into a slot left it null; if it is still set, no slot was empty.
    return voice == nullptr;
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    for (auto& slot : lent_) {
        if (Voice* voice = slot; voice && !voice->addTo(samples))
            slot = nullptr;
    }
    globalLevel_.follow();
    for (float *sample = samples.data(), *end = sample + samples.size(); sample != end;) {
        // One level per tick serves both sides. At level 1, two voices at 0.8 sum to 1.6 and are
        // clipped to 1.
        const float level = globalLevel_.next();
        for (int side = 0; side < MIX_CHANNELS; ++side, ++sample)
            *sample = std::clamp(*sample * level, -1.0f, 1.0f);
    }
}

void Mixer::idle() {
    for (auto& slot : lent_) {
        if (const Voice* voice = slot; voice && voice->isStopped())
            slot = nullptr;
    }
}

} // namespace tessarune
