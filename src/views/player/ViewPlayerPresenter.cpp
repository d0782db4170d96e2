/*
 * Reads the covered state from the window stack on each request and passes the stack's own signal
 * on as its change notice.
 */
#include "views/player/ViewPlayerPresenter.h"

#include "views/base/WindowStack.h"

namespace tessarune {

ViewPlayerPresenter::ViewPlayerPresenter(const ViewContext& context) : ViewPresenter(context) {
    connect(&windows(), &WindowStack::coversHomeChanged, this, &ViewPlayerPresenter::coveredChanged);
}

bool ViewPlayerPresenter::isCovered() const {
    return windows().coversHome();
}

} // namespace tessarune
