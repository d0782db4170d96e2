/*
 * Gives presenters short ways to the services of their context, and does their common work: naming
 * their QML type, ending subscriptions and asking the user.
 */
#include "views/base/Presenter.h"

#include "controllers/Engine.h"
#include "controllers/RadioCore.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"

namespace tessarune {

QString Presenter::qmlType() const {
    // "tessarune::EditorPresenter" gives "Editor"; a class name must follow this pattern for its
    // QML file to be found.
    return QString(metaObject()->className()).section("::", -1).remove("Presenter");
}

RadioCore& Presenter::core() const {
    return engine().core();
}

EventDispatcher& Presenter::bus() const {
    return core();
}

Boxplay& Presenter::player() const {
    return engine().player();
}

Clock& Presenter::clock() const {
    return platform().clock;
}

Alerts& Presenter::alerts() const {
    return platform().alerts;
}

void Presenter::stopListening() {
    // `findChildren` searches recursively, so regions within regions stop listening too.
    onScreen_.clear();
    for (Presenter* region : findChildren<Presenter*>())
        region->onScreen_.clear();
}

void Presenter::alert(const QString& text) const {
    alerts().show(text);
}

void Presenter::confirm(const QString& text, std::function<void()> confirmed) const {
    alerts().confirm(text, {}, this, std::move(confirmed));
}

} // namespace tessarune
