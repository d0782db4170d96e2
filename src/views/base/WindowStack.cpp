/*
 * Keeps the open windows in a list, back to front, each with the item that draws it. Opening and
 * closing both end in a fresh pass over that list, which decides what stays visible. A closed
 * window moves to a second list and is destroyed only when the event loop runs again, so the
 * handler that closed it can finish.
 */
#include "views/base/WindowStack.h"

#include "views/base/PointerWatch.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

namespace tessarune {

WindowStack::WindowStack(const ViewContext& context, QQmlEngine& qml, QQuickItem& stage, QQuickItem& rootView,
                         const PointerWatch& pointer)
    : context_(context), qml_(qml), stage_(stage), rootView_(rootView), pointer_(pointer) {}

QPointF WindowStack::touchPoint() const {
    return pointer_.position();
}

std::unique_ptr<QQuickItem> WindowStack::draw(Presenter& presenter, QQuickItem& parent) const {
    return drawPresenter(presenter, qml_, parent);
}

void WindowStack::releaseLeftovers() const {
    qml_.collectGarbage();
    if (stage_.window())
        stage_.window()->releaseResources();
}

void WindowStack::add(std::unique_ptr<WindowPresenter> presenter) {
    Screen<WindowPresenter>& window = open_.emplace_back(std::move(presenter));
    window.item = draw(*window.presenter, stage_);
    // This comes back through remove(), which keeps the presenter until the queued clear, so
    // open() can still return its reference.
    if (!window.item)
        return window.presenter->close();
    window.item->forceActiveFocus();
    hideWhatIsCovered();
}

void WindowStack::remove(const WindowPresenter& presenter) {
    const auto window =
        std::ranges::find_if(open_, [&](const auto& open) { return open.presenter.get() == &presenter; });
    if (window == open_.end())
        return;
    // Splicing moves the list node itself, so the iterator stays valid and now points into
    // closed_.
    closed_.splice(closed_.end(), open_, window);
    if (window->item)
        window->item->setVisible(false);
    hideWhatIsCovered();
    QMetaObject::invokeMethod(
        this, [this] { closed_.clear(); }, Qt::QueuedConnection);
}

void WindowStack::hideWhatIsCovered() {
    using enum WindowPresenter::Cover;
    WindowPresenter::Cover covered = Nothing;
    // Goes front to back, so a window is hidden once one before it covers anything. The maximum
    // relies on the order of the enum: AllButTransportBar leaves the root view visible, All hides
    // it too.
    for (auto window = open_.rbegin(); window != open_.rend(); ++window) {
        if (window->item)
            window->item->setVisible(covered == Nothing);
        covered = std::max(covered, window->presenter->cover());
    }
    rootView_.setVisible(covered != All);
    const bool coveredBefore = std::exchange(coversHome_, covered != Nothing);
    if (coversHome_ != coveredBefore)
        emit coversHomeChanged();
}

} // namespace tessarune
