#pragma once

#include "platform/Value.h"
#include "platform/clock/Timer.h"
#include "views/base/PasswordInput.h"
#include "views/base/ViewPresenter.h"
#include "views/login/LanguageSelectorPresenter.h"

namespace tessarune {

/// Logs a shop in: by itself with the stored credentials, or by hand.
class ViewLoginPresenter : public ViewPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view builds it")
    Q_PROPERTY(QString login MEMBER login_ NOTIFY credentialsChanged)
    Q_PROPERTY(tessarune::PasswordInput* password READ password CONSTANT)
    /// The logins of the manager's list of shop accounts, when the device holds one.
    Q_PROPERTY(QStringList accounts READ accounts NOTIFY accountsChanged)
    /// The entry of that list whose login is in the field; -1 when there is none.
    Q_PROPERTY(int chosenAccount READ chosenAccount NOTIFY credentialsChanged)
    Q_PROPERTY(tessarune::LanguageSelectorPresenter* language READ language CONSTANT)

public:
    explicit ViewLoginPresenter(const ViewContext& context);

    QStringList accounts() const;
    int chosenAccount() const { return static_cast<int>(accounts().indexOf(login_)); }
    PasswordInput* password() { return &password_; }
    LanguageSelectorPresenter* language() { return &language_; }

    Q_INVOKABLE void chooseAccount(int index);
    Q_INVOKABLE void logIn();
    Q_INVOKABLE void openHelp() const;
    Q_INVOKABLE void recoverCredentials() const;

signals:
    void credentialsChanged();
    void accountsChanged();

private:
    void entered() override;
    void fillIn(const QString& login, const QString& password);

    QString login_;
    PasswordInput password_;
    ValueList accounts_;
    LanguageSelectorPresenter language_{this};
    Timer waitForCore_{clock(), [this] { entered(); }};
};

} // namespace tessarune
