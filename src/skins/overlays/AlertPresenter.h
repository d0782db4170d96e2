#pragma once

#include "platform/alerts/Alerts.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessarune {

/// The alert on top of the living `Alerts`, for `AlertLayer`.
class AlertPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY changed)
    Q_PROPERTY(int defaultButton READ defaultButton NOTIFY changed)

public:
    enum Button { Ok = Alert::Ok, Yes = Alert::Yes, No = Alert::No, Cancel = Alert::Cancel };
    Q_ENUM(Button)

    explicit AlertPresenter(QObject* parent = nullptr);

    bool isShown() const { return top_.has_value(); }
    QString title() const { return top_ ? top_->title : QString(); }
    QString text() const { return top_ ? top_->text : QString(); }
    QVariantList buttons() const;
    int defaultButton() const { return top_ ? top_->defaultButton : Alert::Ok; }

    Q_INVOKABLE void answer(int button) { alerts_.answer(Alert::Button(button)); }

signals:
    /// Another alert is on top, or none.
    void changed();

private:
    void readTop();

    Alerts& alerts_;
    std::optional<Alert> top_;
};

} // namespace tessarune
