#pragma once

#include "views/base/Screen.h"
#include "views/base/ViewPresenter.h"

#include <map>

namespace tessarune {

/// The root view: it shows one of the login screen, the welcome video and the player screen.
class ViewMain : public Presenter {
public:
    enum class State { Login, Welcome, Player };

    /// Starts with the login screen, in `area`.
    ViewMain(const ViewContext& context, QQuickItem& area);

    State state() const { return state_; }

private:
    void setState(State state);
    void enter();
    std::unique_ptr<ViewPresenter> build(State state) const;

    QQuickItem& area_;
    State state_ = State::Login;
    std::map<State, Screen<ViewPresenter>> views_;
    /// The drawing of a screen just left, until the event that left it has ended.
    std::unique_ptr<QQuickItem> gone_;
};

} // namespace tessarune
