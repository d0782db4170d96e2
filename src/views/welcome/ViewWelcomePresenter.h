#pragma once

#include "views/base/ViewPresenter.h"

namespace tessarune {

/// The video that greets a device's first login.
class ViewWelcomePresenter : public ViewPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view builds it")
    /// Empty while the view is off the screen.
    Q_PROPERTY(QString video MEMBER video_ NOTIFY videoChanged)

public:
    explicit ViewWelcomePresenter(const ViewContext& context) : ViewPresenter(context) {}

    /// The video has ended, failed or been closed: it is not offered again on this device.
    Q_INVOKABLE void finish();

signals:
    void videoChanged();

private:
    void entered() override;
    void left() override;

    QString video_;
};

} // namespace tessarune
