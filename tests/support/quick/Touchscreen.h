#pragma once

#include "support/Testing.h"
#include "support/quick/Target.h"
#include "support/quick/TextInspector.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace tessarune::test {

/// Uses a window as a member of staff would: looks at it, touches it and types. What a user could not do (touch
/// something hidden, disabled or covered) throws, which ends and fails the test. Transitions are switched off.
class Touchscreen {
public:
    enum class Layout {
        /// Every shown item is brought up to date at each step, so a test never looks at a stale layout.
        Forced,
        /// The window lays out only what asks for it, as it draws a frame: what a real start shows.
        ByTheWindow,
    };

    /// `waitForWork` waits for whatever a touch may have set going, such as a call of the service.
    explicit Touchscreen(
        QQuickWindow& window, std::function<void()> waitForWork = [] {}, Layout layout = Layout::Forced);

    QQuickWindow& window() const { return window_; }
    void resize(QSize size);
    /// Handles posted events and brings the layout up to date, or lets the window draw a frame. Every other function
    /// does so too.
    void settle();

    bool shows(const Target& target);
    /// Some match lies whole in sight, within the window and every view that scrolls around it, without scrolling.
    bool inSight(const Target& target);
    QList<QQuickItem*> items(const Target& target);
    /// The first match that nothing covers, else the first. Scrolls through the lists for a row not yet built.
    QQuickItem& item(const Target& target);
    /// A property of the target, or a path of them such as "background.color".
    QVariant property(const Target& target, const QString& path);
    /// The texts shown in the target, in the order of the scene; `text` joins them with spaces.
    QStringList texts(const Target& target);
    QString text(const Target& target) { return texts(target).join(' '); }

    // A gesture first scrolls its target into view. `at` is a place in the target, from (0, 0) to (1, 1).
    static constexpr QPointF CENTRE{0.5, 0.5};
    void tap(const Target& target, QPointF at = CENTRE);
    /// Touches a point of the window, whatever is there.
    void tapAt(QPoint point);
    void longPress(const Target& target);
    /// Moves by `distance` pixels and comes to rest before lifting, so that nothing scrolls on.
    void drag(const Target& target, QPoint distance, QPointF at = CENTRE);
    /// Lifts while still moving, then waits until everything has stopped scrolling.
    void flick(const Target& target, QPoint distance);
    /// The steps of a gesture, to look at the screen in between.
    void press(const Target& target, QPointF at = CENTRE);
    /// Puts a finger on a point of the window, whatever is there.
    void pressAt(QPoint point);
    void moveBy(QPoint distance);
    void release();
    /// Moves a mouse over the target.
    void hover(const Target& target);

    /// Taps a field and replaces its text, key by key.
    void fill(const Target& field, const QString& text);
    /// Types into whatever has the focus.
    void type(const QString& text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Opens a drop-down list or a combo box and taps one of its choices.
    void choose(const Target& list, const QString& choice);
    /// The same in two taps: fails unless the open list shows the choice whole, without scrolling.
    void chooseInSight(const Target& list, const QString& choice);

    /// Saves `build/screenshots/<locale>/<name>.png`. Fails if a key shows or a translated text is cut short.
    void screenshot(const QString& name);
    /// The same in each language, switching while the window shows; then returns to the current one.
    void screenshotInAllLanguages(const QString& name);
    /// The check of a screenshot alone, for other sizes and states than those worth a picture.
    void expectReadableTexts();

private:
    QQuickItem* findByScrolling(const Target& target);
    QPoint reach(const Target& target, QPointF at);
    void layOut();

    QQuickWindow& window_;
    std::function<void()> waitForWork_;
    const Layout layout_;
    TextInspector inspector_;
    QPoint finger_;
};

} // namespace tessarune::test
