#include "ViewMain.h"

#include "controllers/LocalStores.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "platform/Platform.h"
#include "views/base/WindowStack.h"
#include "views/login/ViewLoginPresenter.h"
#include "views/player/ViewPlayerPresenter.h"
#include "views/welcome/ViewWelcomePresenter.h"

namespace tessarune {

ViewMain::ViewMain(const ViewContext& context, QQuickItem& area) : Presenter(context), area_(area) {
    listen(RadioEvents::CONFIG_LOADED,
           [this] { setState(LocalStores::isFirstRun(platform().stores) ? State::Welcome : State::Player); });
    listen(RadioEvents::VIEW_PLAYER, [this] { setState(State::Player); });
    listen(RadioEvents::PLAYER_SECOURS_MODE_CHANGE, [this] {
        if (!core().isUserLogged)
            setState(core().isSecoursMode ? State::Player : State::Login);
    });
    enter();
}

void ViewMain::setState(State state) {
    if (state == state_)
        return;
    const State left = std::exchange(state_, state);
    Screen<ViewPresenter>& leaving = views_[left];
    if (leaving.item)
        leaving.item->setVisible(false);
    leaving.presenter->setOnScreen(false);
    // The login screen and the welcome video come back seldom, if ever: what they draw, a backdrop of the screen's
    // size among it, goes with them, and is drawn anew from their presenter if they return. Later, because the way
    // out may be one of their own buttons.
    if (left != State::Player && leaving.item) {
        gone_ = std::move(leaving.item);
        QMetaObject::invokeMethod(
            this, [this] { gone_.reset(); }, Qt::QueuedConnection);
    }
    enter();
}

void ViewMain::enter() {
    Screen<ViewPresenter>& view = views_[state_];
    if (!view.presenter)
        view.presenter = build(state_);
    if (!view.item)
        view.item = windows().draw(*view.presenter, area_);
    if (view.item)
        view.item->setVisible(true);
    if (state_ == State::Player)
        core().isPlayerView = true;
    view.presenter->setOnScreen(true);
}

std::unique_ptr<ViewPresenter> ViewMain::build(State state) const {
    switch (state) {
    case State::Login:
        return std::make_unique<ViewLoginPresenter>(context());
    case State::Welcome:
        return std::make_unique<ViewWelcomePresenter>(context());
    case State::Player:
        break;
    }
    return std::make_unique<ViewPlayerPresenter>(context());
}

} // namespace tessarune
