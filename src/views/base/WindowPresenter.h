#pragma once

#include "views/base/Presenter.h"

#include <QPointF>
#include <QSizeF>

namespace tessarune {

/// A pop-up window, opened with `WindowStack::open`.
class WindowPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Windows are opened from C++")
    /// Where the touch that opened the window came down.
    Q_PROPERTY(QPointF touchPoint MEMBER touchPoint_ CONSTANT)

public:
    /// What the window hides entirely; that is then not drawn.
    enum class Cover { Nothing, AllButTransportBar, All };

    Cover cover() const { return cover_; }
    QPointF touchPoint() const { return touchPoint_; }

    /// The user asks to leave, by the close or home control. A window with something to check or save overrides it.
    Q_INVOKABLE virtual void dismiss() { close(); }
    /// Takes the window off the screen and ends its listening; it is deleted from the event loop.
    void close();

    /// The top left corner of a small window of that size: it ends at the touch on its right and starts there at its
    /// top, as far as `area` allows.
    Q_INVOKABLE QPointF placeAtTouch(QSizeF size, QSizeF area, qreal bottomMargin) const;

protected:
    explicit WindowPresenter(const ViewContext& context, Cover cover = Cover::Nothing);

private:
    Cover cover_;
    QPointF touchPoint_;
};

} // namespace tessarune
