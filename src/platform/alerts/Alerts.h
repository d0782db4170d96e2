#pragma once

#include "platform/Living.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace tessarune {

struct Alert {
    enum Button { Ok, Yes, No, Cancel };

    QString text;
    QString title;
    QList<Button> buttons{Ok};
    Button defaultButton = Ok;

    bool operator==(const Alert&) const = default;
};

/// The modal alerts that wait for an answer. Nothing blocks on them; the screen draws the latest.
class Alerts : public QObject, public Living<Alerts> {
    Q_OBJECT

public:
    /// Nobody may touch the screen for weeks: beyond this many alerts the oldest is dropped.
    static constexpr qsizetype MAX_WAITING = 20;

    /// An alert with an OK button. One identical to an alert that already waits is not stacked again.
    void show(const QString& text, const QString& title = {});
    /// A Yes/No question. `confirmed` runs on Yes, unless `context` has gone by then.
    void confirm(const QString& text, const QString& title, const QObject* context, std::function<void()> confirmed);
    /// Any alert. Asked again while it waits, it stays one alert, and the latest asker gets the answer.
    void ask(Alert alert, const QObject* context, std::function<void(Alert::Button)> answered);

    /// Oldest first; the last one is on top.
    QList<Alert> waiting() const;
    /// Closes the alert on top.
    void answer(Alert::Button button);

signals:
    void changed();

private:
    struct Waiting {
        Alert alert;
        QPointer<const QObject> context;
        std::function<void(Alert::Button)> answered;
    };

    QList<Waiting> waiting_;
};

} // namespace tessarune
