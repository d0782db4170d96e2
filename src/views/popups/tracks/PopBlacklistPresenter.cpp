/*
 * Asks for the blacklist when the window opens and again after each update of it, and hands every
 * result to the shared track list.
 */
#include "views/popups/tracks/PopBlacklistPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"

namespace tessarune {

PopBlacklistPresenter::PopBlacklistPresenter(const ViewContext& context) : WindowPresenter(context) {
    listen(RadioEvents::FIND_MP3_BLACKLIST_RESULT, [this](const SharedList<MediaMP3>& blacklisted) {
        tracks_.showMedias(blacklisted);
        change(loaded_, true, &PopBlacklistPresenter::loadedChanged);
    });
    listen(RadioEvents::BLACKLIST_UPDATED, &PopBlacklistPresenter::load);
    // Comes after the listeners are registered, so that the answer finds them in place.
    load();
}

void PopBlacklistPresenter::load() {
    if (core().cconfig)
        core().findMP3Blacklist();
}

} // namespace tessarune
