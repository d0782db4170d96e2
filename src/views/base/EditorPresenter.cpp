/*
 * Leaves an editor: `dismiss` asks `mayLeave` first, while `goHome` announces VIEW_HOME and closes
 * without asking.
 */
#include "views/base/EditorPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"

namespace tessarune {

void EditorPresenter::dismiss() {
    if (mayLeave())
        goHome();
}

void EditorPresenter::goHome() {
    core().dispatch(RadioEvents::VIEW_HOME);
    close();
}

} // namespace tessarune
