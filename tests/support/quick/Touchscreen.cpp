/*
 * Drives a Qt Quick window with made-up touch, mouse and key events, and throws when a target
 * cannot be used as asked. Gestures aimed at a target pass through reach(), which finds the item,
 * scrolls it into view, settles the window and checks for size, enabled state and covering items
 * before it returns a point of the window. settle() handles events, lays out and waits for work,
 * so it can destroy items: a pointer that must outlive it is held in a QPointer. finger_ carries
 * the touch from pressAt() through moveBy() to release(), so a press has to come first.
 */
#include "support/quick/Touchscreen.h"

#include "platform/texts/Texts.h"
#include "skins/pointer/HitTest.h"
#include "support/Paths.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStyleHints>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtesttouch.h>

namespace tessarune::test {
namespace {

// Otherwise a finger's moves wait for the next frame, which a loaded machine draws whenever it can.
[[maybe_unused]] const bool MOVES_ARRIVE_AT_ONCE = qputenv("QML_NO_TOUCH_COMPRESSION", "1");

// A movement is spread over 12 events 4 ms apart, at least 48 ms in all, so that a Flickable sees
// a finger with a speed and not a single jump.
constexpr int MOVE_STEPS = 12;
constexpr int MOVE_INTERVAL_MS = 4;
/// A list takes a finger that has rested this long as having no speed.
constexpr int REST_MS = 130;

// Being [[noreturn]], it can end a function such as item() that has no value left to return.
[[noreturn]] void refuse(const Target& target, const QString& reason) {
    throw std::runtime_error((target.description() + ' ' + reason).toStdString());
}

// Press, move and release must come from the same device to count as one touch, hence the single
// static one. Points not yet committed are sent when the returned sequence is destroyed, at the
// end of the caller's statement, and pending events are handled then; commit(false) sends them
// without handling events.
QTest::QTouchEventSequence touch(QWindow& window) {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return QTest::touchEvent(&window, device);
}

// Runs a one-line QML script in the engine that shows the window, because the theme's switch is
// reached through a QML import.
void switchTransitionsOff(QQuickWindow& window) {
    QQmlEngine* engine = qmlEngine(&window);
    // A window made in C++ has no engine of its own; the first content item that came from QML
    // then supplies it.
    for (const QQuickItem* item : window.contentItem()->childItems())
        engine = engine ? engine : qmlEngine(item);
    if (!engine)
        throw std::logic_error("the window shows no QML yet");
    QQmlComponent script(engine);
    script.setData(
        "import QtQml; import Tessarune.Controls; QtObject { Component.onCompleted: Theme.animated = false }", {});
    // Component.onCompleted has already run when create() returns, so the object has done its work
    // and can go at once.
    delete script.create();
}

// Works from the parent down, since a parent's layout decides the size and place of its children.
void polish(QQuickItem& item) {
    item.ensurePolished();
    // Laying out one item can destroy others.
    const QList<QQuickItem*> children = item.childItems();
    // A guarded pointer turns null when a sibling's layout destroys the child. Hidden children are
    // passed over with all that is in them.
    for (const QPointer<QQuickItem>& child : QList<QPointer<QQuickItem>>(children.begin(), children.end())) {
        if (child && child->isVisible())
            polish(*child);
    }
}

// `at` is a fraction of the item's size: for a width of 100, 0.5 gives 50, while 1 gives 99 and
// not 100.
QPointF scenePoint(const QQuickItem& item, QPointF at) {
    // A place on the far edge means the last pixel inside.
    return item.mapToScene(
        {std::min(item.width() * at.x(), item.width() - 1), std::min(item.height() * at.y(), item.height() - 1)});
}

/// One direction in which a Flickable scrolls.
struct Axis {
    // The names of the view's properties for this direction. They are read and set by name because
    // the class behind Flickable is not part of Qt's public C++ interface.
    const char *position, *origin, *extent, *size, *startMargin, *endMargin;

    qreal read(const QQuickItem& view, const char* name) const { return view.property(name).toReal(); }
    /// False when the view was already at that end.
    bool scrollBy(QQuickItem& view, qreal distance) const {
        const qreal from = read(view, position);
        const qreal first = read(view, origin) - read(view, startMargin);
        // With an origin of 0, no margins, 1000 pixels of content and a view of 400, the last
        // position is 600. Scrolling by 400 from 500 stops at 600 and returns true; a further try
        // stays there and returns false. Content smaller than the view would put `last` before
        // `first`, which std::clamp does not permit, hence the std::max.
        const qreal last = read(view, origin) + read(view, extent) + read(view, endMargin) - read(view, size);
        view.setProperty(position, std::clamp(from + distance, first, std::max(first, last)));
        // The position is read back to learn how far the view really went. Less than a pixel
        // counts as no movement, so that rounding cannot keep a search going for ever.
        return std::abs(read(view, position) - from) >= 1;
    }
};
constexpr Axis ACROSS{"contentX", "originX", "contentWidth", "width", "leftMargin", "rightMargin"};
constexpr Axis DOWN{"contentY", "originY", "contentHeight", "height", "topMargin", "bottomMargin"};

// Goes from the innermost view outwards and brings the point to the middle of each view that does
// not show it, as far as the view's ends permit. In a view 400 high, a point at 700 scrolls it by
// 500.
void scrollIntoView(const QQuickItem& item, QPointF at) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        // Mapped anew for each view, since scrolling an inner one has moved the item.
        const QPointF point = view->mapFromScene(scenePoint(item, at));
        if (point.x() < 0 || point.x() >= view->width() - 1)
            ACROSS.scrollBy(*view, point.x() - view->width() / 2);
        if (point.y() < 0 || point.y() >= view->height() - 1)
            DOWN.scrollBy(*view, point.y() - view->height() / 2);
    }
}

/// What keeps a touch from reaching `item`, in words; empty when nothing does.
QString obstacle(QQuickItem& item, QPointF point) {
    // Nothing hit, a point outside the window, or only an ancestor hit means that the item itself
    // does not show there. A hit that is neither the item nor a part of it, nor its touch area,
    // covers it and is named in the answer.
    QQuickItem& root = *item.window()->contentItem();
    const QQuickItem* hit = topItemAt(root, point, [&](const QQuickItem& other) { return &other == &item; });
    if (!hit || !root.contains(point) || hit->isAncestorOf(&item))
        return "is out of sight";
    // A picture or a label is often touched through an area that lies over it.
    const bool isItsTouchArea = hit->inherits("QQuickMouseArea") && hit->parentItem()->isAncestorOf(&item) &&
                                (item.inherits("QQuickText") || item.acceptedMouseButtons() == Qt::NoButton);
    // A part of the item counts as the item, such as a label on top of its button.
    if (hit == &item || item.isAncestorOf(hit) || isItsTouchArea)
        return {};
    return "is covered by " + Target(*hit).description();
}

bool isScrolling(QQuickItem& root) {
    return std::ranges::any_of(shownItems(root), [](const QQuickItem* item) {
        return item->inherits("QQuickFlickable") && item->property("moving").toBool();
    });
}

} // namespace

// The window must show QML already, or switching the transitions off throws. It is kept by
// reference and has to outlive this object.
Touchscreen::Touchscreen(QQuickWindow& window, std::function<void()> waitForWork, Layout layout)
    : window_(window), waitForWork_(std::move(waitForWork)), layout_(layout) {
    switchTransitionsOff(window);
    // Two taps on one spot follow each other faster here than a finger's, and Qt would take them for a double tap.
    qApp->styleHints()->setMouseDoubleClickInterval(0);
    if (!window.isVisible())
        window.show();
    window.requestActivate();
    // It must be exposed to draw the frames that layOut() may wait for, and active to receive
    // keys.
    if (!waitUntil([&] { return window.isExposed() && window.isActive(); }))
        throw std::runtime_error("the window does not show");
    // The platform's idle mouse would hover whatever lies in the corner.
    QEvent mouseLeaves(QEvent::Leave);
    QCoreApplication::sendEvent(&window, &mouseLeaves);
    settle();
}

void Touchscreen::resize(QSize size) {
    window_.resize(size);
    // The scene learns of the new size through an event, so settling at once could lay out for the
    // old one.
    EXPECT_TRUE(waitUntil([&] { return window_.contentItem()->size() == size; }));
    settle();
}

void Touchscreen::settle() {
    // What the first wait brings in, such as new rows for a list, can post events and start work
    // of its own, which the second round takes up. The last layOut() covers what arrived in the
    // second wait.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        // processEvents() need not carry out a deleteLater(), so items already given up could
        // still be found without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        layOut();
        waitForWork_();
    }
    layOut();
}

void Touchscreen::layOut() {
    if (layout_ == Layout::Forced)
        return polish(*window_.contentItem());
    bool drawn = false;
    const QMetaObject::Connection frame =
        QObject::connect(&window_, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    // Asks for a frame even if nothing has changed; otherwise none might come and the wait would
    // fail.
    window_.update();
    EXPECT_TRUE(waitUntil([&] { return drawn; })) << "the window draws no frame";
    // The connected function writes to a local variable, so the connection must end before this
    // call returns.
    QObject::disconnect(frame);
}

// Asks only for a match; unlike inSight(), it does not check whether the match lies within the
// window.
bool Touchscreen::shows(const Target& target) {
    return !items(target).isEmpty();
}

bool Touchscreen::inSight(const Target& target) {
    const auto whole = [this](const QQuickItem* item) {
        const QRectF area = item->mapRectToScene(item->boundingRect());
        for (const QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
            if (view->inherits("QQuickFlickable") && !view->mapRectToScene(view->boundingRect()).contains(area))
                return false;
        }
        return window_.contentItem()->boundingRect().contains(area);
    };
    return std::ranges::any_of(items(target), whole);
}

// The pointers are plain ones: a later settle() can destroy the items behind them.
QList<QQuickItem*> Touchscreen::items(const Target& target) {
    settle();
    return target.matches(*window_.contentItem());
}

// A lone match is returned even if covered, and so is the first of several when all are covered;
// reach() can then say what is in the way. Only when there is no match at all are the lists
// scrolled.
QQuickItem& Touchscreen::item(const Target& target) {
    const QList<QQuickItem*> matches = items(target);
    for (QQuickItem* match : matches) {
        if (matches.size() == 1 || obstacle(*match, scenePoint(*match, CENTRE)).isEmpty())
            return *match;
    }
    if (QQuickItem* found = matches.isEmpty() ? findByScrolling(target) : matches.first())
        return *found;
    refuse(target, "is not shown; the window shows: " + texts(*window_.contentItem()).join(" | ").left(1500));
}

QQuickItem* Touchscreen::findByScrolling(const Target& target) {
    // List and grid views build only the rows near their visible part, so a missing row may turn
    // up there after scrolling.
    const QList<QQuickItem*> found = items({"lists", [](auto& item) { return item.inherits("QQuickItemView"); }});
    for (const QPointer<QQuickItem>& view : QList<QPointer<QQuickItem>>(found.rbegin(), found.rend())) {
        for (const Axis& axis : {DOWN, ACROSS}) {
            if (!view || !view->property("interactive").toBool() || view->size().isEmpty())
                continue;
            const QVariant start = view->property(axis.position);
            // Minus infinity is clamped to the first position, so the search begins at the start
            // wherever the view stood.
            axis.scrollBy(*view, -std::numeric_limits<qreal>::infinity());
            // Advances by one view size at a time, and items() settles after each step so that new
            // rows are built. A view of 400 over 1000 pixels is searched at 0, 400 and 600. A
            // match leaves the view where it was found.
            do {
                if (const QList<QQuickItem*> matches = items(target); !matches.isEmpty())
                    return matches.first();
            } while (view && axis.scrollBy(*view, axis.read(*view, axis.size)));
            // Nothing was found in this direction, so the view goes back to where the test had it.
            if (view)
                view->setProperty(axis.position, start);
        }
    }
    return nullptr;
}

// For "background.color", the first round reads the item's background and the second reads the
// colour from that object. Each step but the last must yield an object, so a path through a value
// such as a font is refused, as is a name the class does not declare.
QVariant Touchscreen::property(const Target& target, const QString& path) {
    QVariant value = QVariant::fromValue<QObject*>(&item(target));
    for (const QString& name : path.split('.')) {
        const QObject* owner = value.value<QObject*>();
        if (!owner || owner->metaObject()->indexOfProperty(qPrintable(name)) < 0)
            refuse(target, "has no property " + path);
        value = owner->property(qPrintable(name));
    }
    return value;
}

QStringList Touchscreen::texts(const Target& target) {
    QStringList texts;
    for (const QQuickItem* shown : shownItems(item(target))) {
        if (const QString text = shownText(*shown); !text.isEmpty())
            texts.append(text);
    }
    return texts;
}

QPoint Touchscreen::reach(const Target& target, QPointF at) {
    // Scrolling and settling can destroy a list's row, and the guarded pointer shows it.
    const QPointer<QQuickItem> found = &item(target);
    scrollIntoView(*found, at);
    settle();
    if (!found || found->size().isEmpty())
        refuse(target, "has no size");
    // Computed only now, because scrolling and layout have moved the item.
    const QPointF point = scenePoint(*found, at);
    if (!found->isEnabled() || !found->property("enabled").toBool()) // A MouseArea has a switch of its own.
        refuse(target, "is disabled");
    if (const QString reason = obstacle(*found, point); !reason.isEmpty())
        refuse(target, reason);
    return point.toPoint();
}

void Touchscreen::tap(const Target& target, QPointF at) {
    tapAt(reach(target, at));
}

void Touchscreen::tapAt(QPoint point) {
    // Both events at once: on a loaded machine, a pause between them could make a long press.
    touch(window_).press(0, point).commit(false);
    touch(window_).release(0, point).commit(false);
    settle();
}

void Touchscreen::longPress(const Target& target) {
    press(target);
    // qWait() keeps handling events, so the press-and-hold timer can fire; the extra 100 ms leave
    // it a margin.
    QTest::qWait(qApp->styleHints()->mousePressAndHoldInterval() + 100);
    settle();
    release();
}

void Touchscreen::drag(const Target& target, QPoint distance, QPointF at) {
    press(target, at);
    moveBy(distance);
    // Without this rest, the lift would turn the drag into a flick.
    QTest::qWait(REST_MS);
    release();
    EXPECT_TRUE(waitUntil([&] { return !isScrolling(*window_.contentItem()); }));
}

void Touchscreen::flick(const Target& target, QPoint distance) {
    press(target);
    moveBy(distance);
    release();
    EXPECT_TRUE(waitUntil([&] { return !isScrolling(*window_.contentItem()); }));
}

void Touchscreen::press(const Target& target, QPointF at) {
    pressAt(reach(target, at));
}

void Touchscreen::pressAt(QPoint point) {
    finger_ = point;
    touch(window_).press(0, finger_);
    settle();
}

void Touchscreen::moveBy(QPoint distance) {
    const QPoint start = finger_;
    for (int step = 1; step <= MOVE_STEPS; ++step) {
        QTest::qSleep(MOVE_INTERVAL_MS);
        // Each step is computed from the start, so rounding does not add up: a distance of 50
        // gives 4, then 8, and exactly 50 at step 12.
        finger_ = start + distance * step / qreal(MOVE_STEPS);
        touch(window_).move(0, finger_).commit(false);
    }
}

void Touchscreen::release() {
    touch(window_).release(0, finger_).commit(false);
    settle();
}

void Touchscreen::hover(const Target& target) {
    QTest::mouseMove(&window_, reach(target, CENTRE));
    settle();
}

void Touchscreen::fill(const Target& field, const QString& text) {
    tap(field, {0.4, 0.5});
    const QQuickItem* focused = window_.activeFocusItem();
    // Items that take typed text carry this flag. Without the check, the keys would go to whatever
    // else has the focus.
    if (!focused || !focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        refuse(field, "takes no text");
    pressKey(Qt::Key_A, Qt::ControlModifier);
    // The first key typed replaces the selected text. With nothing to type, the selection has to
    // be deleted explicitly.
    if (text.isEmpty())
        pressKey(Qt::Key_Backspace);
    type(text);
}

void Touchscreen::type(const QString& text) {
    for (const QChar character : text) {
        // Qt's codes for letters are those of the capitals, so 'a' is sent as Key_A while the text
        // sent with it keeps the small letter. A line break goes out as Return with '\r'.
        const auto key = character == '\n' ? Qt::Key_Return : Qt::Key(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &window_, key, character == '\n' ? QChar('\r') : character, {});
    }
    settle();
}

void Touchscreen::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&window_, key, modifiers);
    settle();
}

void Touchscreen::choose(const Target& list, const QString& choice) {
    QQuickItem& box = item(list);
    // Taps 12 pixels from the right edge whatever the width: 240 pixels give 0.95, which is pixel
    // 228.
    tap(box, {1 - 12 / box.width(), 0.5});
    tap(withText(choice).in("dropDown"));
}

void Touchscreen::chooseInSight(const Target& list, const QString& choice) {
    QQuickItem& box = item(list);
    tap(box, {1 - 12 / box.width(), 0.5});
    const QQuickItem& open = item("dropDown");
    // The part of the open list that lies within the window: a list from 500 to 900 in a window
    // 800 high leaves 500 to 800, and a row from 780 to 820 does not count as shown whole.
    const QRectF sight = open.mapRectToScene(open.boundingRect()) & QRectF({}, window_.size());
    for (QQuickItem* row : items(withText(choice).in("dropDown"))) {
        if (sight.contains(row->mapRectToScene(row->boundingRect())))
            return tap(*row);
    }
    refuse(list, "does not show " + choice + " when it opens");
}

void Touchscreen::screenshot(const QString& name) {
    SCOPED_TRACE(name.toStdString());
    const QFileInfo file(buildPath("screenshots/" + Texts::instance().locale() + '/' + name + ".png"));
    settle();
    // The folder must exist before the picture is saved, which the order of the && ensures. The
    // null format leaves the choice to the file's suffix.
    EXPECT_TRUE(file.dir().mkpath(".") && window_.grabWindow().save(file.filePath(), nullptr, 80));
    expectReadableTexts();
}

void Touchscreen::screenshotInAllLanguages(const QString& name) {
    Texts& texts = Texts::instance();
    const QString current = texts.locale();
    for (const QString& locale : Texts::LOCALES) {
        texts.setLocale(locale);
        screenshot(name);
    }
    texts.setLocale(current);
    settle();
}

void Touchscreen::expectReadableTexts() {
    settle();
    const QString locale = Texts::instance().locale();
    // Adds a failure for each fault instead of throwing, so one run names them all and the test
    // goes on.
    for (const QString& fault : inspector_.faults(*window_.contentItem(), locale))
        ADD_FAILURE() << locale.toStdString() << ": " << fault.toStdString();
}

} // namespace tessarune::test
