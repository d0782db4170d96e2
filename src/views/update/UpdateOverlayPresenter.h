#pragma once

#include "views/base/WindowPresenter.h"

namespace tessarune {

/// Lies over the whole screen while an update downloads. Only the updater closes it.
class UpdateOverlayPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The updater opens it")
    Q_PROPERTY(QString status MEMBER status_ NOTIFY statusChanged)

public:
    explicit UpdateOverlayPresenter(const ViewContext& context) : WindowPresenter(context) {}

    void setStatus(const QString& status) { change(status_, status, &UpdateOverlayPresenter::statusChanged); }

signals:
    void statusChanged();

private:
    QString status_ = "Starting...";
};

} // namespace tessarune
