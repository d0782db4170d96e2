/*
 * Keeps a list of modal alerts and passes answers back to the askers. `show` and `confirm` go
 * through `ask`, `answer` closes the newest entry, and `changed` announces that `waiting` gives a
 * different list.
 */
#include "platform/alerts/Alerts.h"

#include <algorithm>

namespace tessarune {

void Alerts::show(const QString& text, const QString& title) {
    ask({text, title}, nullptr, {});
}

void Alerts::confirm(const QString& text, const QString& title, const QObject* context,
                     std::function<void()> confirmed) {
    ask({text, title, {Alert::Yes, Alert::No}, Alert::Yes}, context,
        [confirmed = std::move(confirmed)](Alert::Button button) {
            if (button == Alert::Yes)
                confirmed();
        });
}

void Alerts::ask(Alert alert, const QObject* context, std::function<void(Alert::Button)> answered) {
    Waiting asked{std::move(alert), context, std::move(answered)};
    // What is waiting stays the same, so only the asker is replaced, in place and without
    // `changed`.
    if (const auto same = std::ranges::find(waiting_, asked.alert, &Waiting::alert); same != waiting_.end()) {
        *same = std::move(asked);
        return;
    }
    if (waiting_.size() == MAX_WAITING)
        waiting_.removeFirst();
    waiting_.append(std::move(asked));
    emit changed();
}

QList<Alert> Alerts::waiting() const {
    QList<Alert> alerts;
    for (const Waiting& entry : waiting_)
        alerts.append(entry.alert);
    return alerts;
}

void Alerts::answer(Alert::Button button) {
    if (waiting_.isEmpty())
        return;
    // Taken out before anyone is told, so a callback may ask again without disturbing this entry.
    const Waiting closed = waiting_.takeLast();
    emit changed();
    // The context is null once destroyed, or when none was given, as in `show`.
    if (closed.context && closed.answered)
        closed.answered(button);
}

} // namespace tessarune
