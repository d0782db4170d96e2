/*
 * Loads sounds for whichever card is in use, through the card's `HttpClient`.
 */
#include "platform/audio/SoundCard.h"

#include "platform/audio/Sound.h"

namespace tessarune {

Shared<Sound> SoundCard::load(const QString& address, const QString& hostSuffix) {
    return Sound::load(http_, address, hostSuffix);
}

} // namespace tessarune
