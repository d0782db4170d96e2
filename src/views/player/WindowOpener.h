#pragma once

#include "views/base/ViewPresenter.h"

namespace tessarune {

/// Opens the windows that the core asks for, while the player screen is on screen.
class WindowOpener : public Presenter {
public:
    explicit WindowOpener(ViewPresenter* playerScreen);

private:
    /// On that event, opens a `P` with the payload, if `P` takes it.
    template <class P, class Payload>
    void openOn(EventName<Payload> event);

    const ViewPresenter& playerScreen_;
};

} // namespace tessarune
