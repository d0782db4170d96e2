#pragma once

#include "views/base/WindowPresenter.h"

#include <QVariant>

namespace tessarune {

class Value;

/// Has the service e-mail the credentials of the subscription that holds an address.
class PopUpForgetCredentialsPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString email MEMBER email_ NOTIFY emailChanged)
    /// A picture of the application as the window found it.
    Q_PROPERTY(QVariant behind MEMBER behind_ CONSTANT)

public:
    explicit PopUpForgetCredentialsPresenter(const ViewContext& context);

    Q_INVOKABLE void send();

signals:
    void emailChanged();

private:
    void askForCredentials(const Value& subscription);
    void confirmSending();

    QString email_;
    QVariant behind_;
};

} // namespace tessarune
