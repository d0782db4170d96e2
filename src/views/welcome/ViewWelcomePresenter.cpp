/*
 * Entering the view sets the video's address and leaving empties it, so the video is bound only
 * while shown; finishing stores the device's flag, then asks for the player view.
 */
#include "views/welcome/ViewWelcomePresenter.h"

#include "controllers/LocalStores.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "platform/Platform.h"
#include "platform/stores/Stores.h"

namespace tessarune {

void ViewWelcomePresenter::entered() {
    change(video_, core().URL_WEB + "medias/sorvane/videos/welcome_sorvane2.mp4", &ViewWelcomePresenter::videoChanged);
}

void ViewWelcomePresenter::left() {
    change(video_, {}, &ViewWelcomePresenter::videoChanged);
}

void ViewWelcomePresenter::finish() {
    platform().stores.open(LocalStores::CONFIG).set("welcome_video", false);
    core().dispatch(RadioEvents::VIEW_PLAYER);
}

} // namespace tessarune
