/*
 * Keeps the touch position from construction, closes the window through its stack, and works out
 * where a small window goes.
 */
#include "views/base/WindowPresenter.h"

#include "views/base/WindowStack.h"

#include <algorithm>

namespace tessarune {

WindowPresenter::WindowPresenter(const ViewContext& context, Cover cover)
    : Presenter(context), cover_(cover), touchPoint_(context.windows.touchPoint()) {}

void WindowPresenter::close() {
    stopListening();
    windows().remove(*this);
}

QPointF WindowPresenter::placeAtTouch(QSizeF size, QSizeF area, qreal bottomMargin) const {
    constexpr qreal MARGIN = 10;
    // In an area 800 wide, a touch at x 500 with width 200 gives 300; an oversized window still
    // starts at 10.
    return {std::max(std::min(touchPoint_.x(), area.width() - MARGIN) - size.width(), MARGIN),
            std::max(std::min(touchPoint_.y(), area.height() - bottomMargin - size.height()), MARGIN)};
}

} // namespace tessarune
