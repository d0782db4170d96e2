#pragma once

#include "events/EventDispatcher.h"
#include "views/base/ViewContext.h"

#include <QtQml/qqmlregistration.h>

namespace tessarune {

class Alerts;
class Boxplay;
class Clock;
class RadioCore;

/// The C++ side of a screen, or of a region of one: its state, checks and commands. `XPresenter` is drawn by `X.qml`,
/// which receives it as `required property XPresenter presenter`.
///
/// What QML calls must not throw: an exception cannot pass through the QML engine.
class Presenter : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The QML type that draws this presenter.
    virtual QString qmlType() const;

protected:
    explicit Presenter(const ViewContext& context) : context_(context) {}
    /// A region of `owner`'s screen, as a rule a member of it. It stops listening when its owner does.
    explicit Presenter(Presenter* owner) : QObject(owner), context_(owner->context_) {}

    const ViewContext& context() const { return context_; }
    const Platform& platform() const { return context_.platform; }
    Engine& engine() const { return context_.engine; }
    WindowStack& windows() const { return context_.windows; }
    RadioCore& core() const;
    Boxplay& player() const;
    Clock& clock() const;
    Alerts& alerts() const;

    /// Listens on the core's bus for as long as the screen is open. The handler is a function, or a method or signal
    /// of this presenter, that takes `(datas, caller)`, `(datas)` or nothing.
    template <class Payload, class Handler>
    void listen(EventName<Payload> name, Handler handler) {
        onScreen_ += bus().listen(name, std::move(handler));
    }
    template <class Payload, class Method, class Self>
    void listen(EventName<Payload> name, Method Self::*method) {
        onScreen_ += bus().listen(name, static_cast<Self*>(this), method);
    }
    /// The same on the bus of another object, such as the remote control.
    template <class Payload, class Handler>
    void listen(EventDispatcher& on, EventName<Payload> name, Handler handler) {
        onScreen_ += on.listen(name, std::move(handler));
    }
    /// Ends the listening of this presenter and of its regions.
    void stopListening();

    /// An alert with an OK button.
    void alert(const QString& text) const;
    /// A Yes/No question without a title; `confirmed` runs on Yes.
    void confirm(const QString& text, std::function<void()> confirmed) const;

    /// Stores a property's value and, when that is a change, emits its signal.
    template <class Field, class Self>
    void change(Field& field, const std::type_identity_t<Field>& value, void (Self::*changed)()) {
        if (field != value) {
            field = value;
            (static_cast<Self*>(this)->*changed)();
        }
    }

private:
    EventDispatcher& bus() const;

    const ViewContext context_;
    Subscriptions onScreen_;
};

} // namespace tessarune
