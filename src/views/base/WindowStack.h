#pragma once

#include "views/base/Screen.h"
#include "views/base/WindowPresenter.h"

#include <list>

namespace tessarune {

class PointerWatch;

/// The pop-up windows that lie over the root view, the latest in front.
class WindowStack : public QObject {
    Q_OBJECT

public:
    /// The windows become children of `stage`, above `rootView`.
    WindowStack(const ViewContext& context, QQmlEngine& qml, QQuickItem& stage, QQuickItem& rootView,
                const PointerWatch& pointer);

    /// Builds a `P` from the context and the arguments, and shows it in front.
    template <class P, class... Arguments>
    P& open(Arguments&&... arguments) {
        auto presenter = std::make_unique<P>(context_, std::forward<Arguments>(arguments)...);
        P& opened = *presenter;
        add(std::move(presenter));
        return opened;
    }

    /// The frontmost open window of that type, or null.
    template <class P>
    P* find() const {
        for (auto window = open_.rbegin(); window != open_.rend(); ++window) {
            if (auto* found = qobject_cast<P*>(window->presenter.get()))
                return found;
        }
        return nullptr;
    }

    /// Whether an editor, or more, hides the home screen.
    bool coversHome() const { return coversHome_; }
    QPointF touchPoint() const;
    /// The item that holds the root view and the windows.
    QQuickItem& stage() const { return stage_; }
    /// Draws a presenter that is no window in an item of the caller's.
    std::unique_ptr<QQuickItem> draw(Presenter& presenter, QQuickItem& parent) const;
    /// Frees what closed windows and changed bindings left behind: the contexts, texts and wrappers that the script
    /// engine's own collection, led by its small heap alone, leaves for hours; and the batches, buffers and pipelines
    /// that the renderer keeps pooled, more of them after each editor.
    void releaseLeftovers() const;

signals:
    void coversHomeChanged();

private:
    friend class WindowPresenter;

    void add(std::unique_ptr<WindowPresenter> presenter);
    void remove(const WindowPresenter& presenter);
    void hideWhatIsCovered();

    const ViewContext context_;
    QQmlEngine& qml_;
    QQuickItem& stage_;
    QQuickItem& rootView_;
    const PointerWatch& pointer_;
    std::list<Screen<WindowPresenter>> open_;
    /// A window is mostly closed from one of its own handlers, so it cannot be deleted at once.
    std::list<Screen<WindowPresenter>> closed_;
    bool coversHome_ = false;
};

} // namespace tessarune
