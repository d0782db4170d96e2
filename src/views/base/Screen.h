#pragma once

#include "views/base/Presenter.h"

#include <QQuickItem>

#include <memory>

namespace tessarune {

/// The item of the presenter's QML type, placed in `parent`. Null, after a warning, when the QML does not load.
std::unique_ptr<QQuickItem> drawPresenter(Presenter& presenter, QQmlEngine& qml, QQuickItem& parent);

/// A presenter with the item that draws it. The item goes first, so that no binding ever finds its presenter gone.
template <class P>
struct Screen {
    std::unique_ptr<P> presenter;
    std::unique_ptr<QQuickItem> item;
};

} // namespace tessarune
