#include "views/welcome/ViewWelcomePresenter.h"

#include "controllers/LocalStores.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "platform/Platform.h"
#include "platform/stores/Stores.h"

namespace tessarune {

void ViewWelcomePresenter::finish() {
    platform().stores.open(LocalStores::CONFIG).set("welcome_video", false);
    core().dispatch(RadioEvents::VIEW_PLAYER);
}

} // namespace tessarune
