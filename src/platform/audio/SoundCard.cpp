#include "platform/audio/SoundCard.h"

#include "platform/audio/Sound.h"

namespace tessarune {

Shared<Sound> SoundCard::load(const QString& address) {
    return Sound::load(http_, address);
}

} // namespace tessarune
