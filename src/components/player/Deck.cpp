/*
 * Reports only the crossings between playing and not playing: going from STATUS_LOAD to
 * STATUS_PLAY calls nobody, since both count as playing.
 */
#include "components/player/Deck.h"

#include "platform/audio/Sound.h"

namespace tessarune {

void Deck::setStatus(Status status) {
    const bool wasPlaying = isPlaying();
    status_ = status;
    if (isPlaying() != wasPlaying)
        playingChanged_(isPlaying());
}

Milliseconds Deck::remaining() const {
    return sound ? sound->length() - position : 0ms;
}

} // namespace tessarune
