#pragma once

#include "views/base/Presenter.h"

namespace tessarune {

/// One of the root view's three views. It is built when first shown and kept, and goes on listening while another
/// view shows, so that it is up to date when it comes back.
class ViewPresenter : public Presenter {
    Q_OBJECT
    QML_ANONYMOUS

public:
    bool isOnScreen() const { return onScreen_; }
    void setOnScreen(bool onScreen) {
        onScreen_ = onScreen;
        onScreen ? entered() : left();
    }

protected:
    using Presenter::Presenter;

    virtual void entered() {}
    virtual void left() {}

private:
    bool onScreen_ = false;
};

} // namespace tessarune
