#include "skins/pointer/Pointer.h"

#include "skins/pointer/HitTest.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

#include <algorithm>

namespace tessarune {

/// Watches the input of one window for all of its `Pointer`s.
class Pointer::Tracker : public QObject {
public:
    static void watch(QQuickWindow* window) {
        if (window && !window->findChild<QObject*>(NAME, Qt::FindDirectChildrenOnly))
            new Tracker(*window);
    }

private:
    using Pointers = QList<QPointer<Pointer>>;
    static constexpr auto NAME = "pointerTracker";

    explicit Tracker(QQuickWindow& window) : QObject(&window), window_(window) {
        setObjectName(NAME);
        // Not on the window: while a pop-up is open, Qt's own filter there keeps the touches to itself.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver != &window_)
            return false;
        switch (event->type()) {
        case QEvent::TouchBegin:
            touch(static_cast<QTouchEvent*>(event)->point(0).position());
            break;
        case QEvent::TouchUpdate:
            if (const QEventPoint& finger = static_cast<QTouchEvent*>(event)->point(0);
                (finger.position() - touchedAt_).manhattanLength() > 2 * qApp->styleHints()->startDragDistance())
                lift();
            break;
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            lift();
            break;
        case QEvent::MouseMove:
            if (const auto* mouse = static_cast<QMouseEvent*>(event);
                mouse->buttons() == Qt::NoButton && mouse->deviceType() != QInputDevice::DeviceType::TouchScreen)
                moveTo(pointersAt(mouse->position()), true);
            break;
        case QEvent::MouseButtonRelease:
            // A click may open a window under the mouse that has not moved: what it covers is no longer pointed at.
            if (const auto* mouse = static_cast<QMouseEvent*>(event);
                mouse->deviceType() != QInputDevice::DeviceType::TouchScreen)
                later([this, point = mouse->position()] { moveTo(pointersAt(point), true); });
            break;
        case QEvent::Leave:
            if (resting_)
                moveTo({}, false);
            break;
        default:
            break;
        }
        return false;
    }

    void touch(QPointF point) {
        touchedAt_ = point;
        const Pointers touched = pointersAt(point);
        touchedPointer_ = !touched.isEmpty();
        // Only once the press has been delivered: it must not land on a button that it has itself revealed.
        if (touchedPointer_)
            later([this, touched] { moveTo(touched, true); });
    }

    void lift() {
        later([this] {
            // A tap may have opened a window over what it touched, which then no longer counts as touched last.
            if (std::exchange(touchedPointer_, false)) {
                const Pointers there = pointersAt(touchedAt_);
                if (std::ranges::none_of(current_,
                                         [&](const QPointer<Pointer>& pointer) { return there.contains(pointer); }))
                    moveTo({}, false);
            }
            resting_ = false;
            for (const QPointer<Pointer>& pointer : Pointers(current_)) {
                if (pointer)
                    pointer->set(pointer->over_, false);
            }
        });
    }

    void later(std::function<void()> call) { QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection); }

    Pointers pointersAt(QPointF point) const {
        const auto pointerOf = [](const QQuickItem& item) {
            return static_cast<Pointer*>(qmlAttachedPropertiesObject<Pointer>(&item, false));
        };
        Pointers pointers;
        for (auto* item = topItemAt(*window_.contentItem(), point, pointerOf); item; item = item->parentItem()) {
            if (Pointer* pointer = pointerOf(*item))
                pointers.append(pointer);
        }
        return pointers;
    }

    void moveTo(const Pointers& pointers, bool resting) {
        resting_ = resting;
        for (const QPointer<Pointer>& left : std::exchange(current_, pointers)) {
            if (left && !pointers.contains(left))
                left->set(false, false);
        }
        for (const QPointer<Pointer>& entered : pointers) {
            if (entered)
                entered->set(true, resting);
        }
    }

    QQuickWindow& window_;
    Pointers current_;
    QPointF touchedAt_;
    // Whether the finger that is down came down on an item with a `Pointer`.
    bool touchedPointer_ = false;
    bool resting_ = false;
};

Pointer::Pointer(QObject* item) : QObject(item) {
    if (const auto* quickItem = qobject_cast<QQuickItem*>(item)) {
        Tracker::watch(quickItem->window());
        connect(quickItem, &QQuickItem::windowChanged, this, &Tracker::watch);
    }
}

void Pointer::set(bool over, bool resting) {
    if (over == over_ && resting == resting_)
        return;
    if (over && !over_) {
        // A row that its list reuses for another record has not been touched.
        for (auto* item = qobject_cast<QQuickItem*>(parent()); item; item = item->parentItem()) {
            if (const QObject* view = viewAttachment(*item))
                connect(view, SIGNAL(pooled()), this, SLOT(leave()), Qt::UniqueConnection);
        }
    }
    over_ = over;
    resting_ = resting;
    emit changed();
}

} // namespace tessarune
