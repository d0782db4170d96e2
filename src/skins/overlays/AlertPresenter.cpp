#include "skins/overlays/AlertPresenter.h"

namespace tessarune {

AlertPresenter::AlertPresenter(QObject* parent) : QObject(parent), alerts_(Alerts::instance()) {
    connect(&alerts_, &Alerts::changed, this, &AlertPresenter::readTop);
    readTop();
}

QVariantList AlertPresenter::buttons() const {
    QVariantList buttons;
    for (const Alert::Button button : top_ ? top_->buttons : QList<Alert::Button>())
        buttons.append(int(button));
    return buttons;
}

void AlertPresenter::readTop() {
    const QList<Alert> waiting = alerts_.waiting();
    const std::optional<Alert> top = waiting.isEmpty() ? std::nullopt : std::optional(waiting.last());
    if (std::exchange(top_, top) != top)
        emit changed();
}

} // namespace tessarune
