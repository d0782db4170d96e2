/*
 * Passes the mixer's two levels straight to the player, which alone holds them; moving a slider
 * stores nothing until save() is called.
 */
#include "views/player/transport/PopVolumesPresenter.h"

#include "components/player/Boxplay.h"
#include "controllers/RadioCore.h"

namespace tessarune {

double PopVolumesPresenter::messages() const {
    return player().volMessages();
}

double PopVolumesPresenter::pubs() const {
    return player().volPubs();
}

void PopVolumesPresenter::setMessages(double level) {
    player().setVolMessages(level);
    // Both levels share this signal, so setting either has the bindings of both read again.
    emit levelsChanged();
}

void PopVolumesPresenter::setPubs(double level) {
    player().setVolPubs(level);
    emit levelsChanged();
}

void PopVolumesPresenter::save() {
    core().saveConfigVolumes();
}

} // namespace tessarune
