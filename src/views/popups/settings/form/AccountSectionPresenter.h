#pragma once

#include "views/base/PasswordInput.h"
#include "views/base/Presenter.h"

#include <QStringList>

namespace tessarune {

struct CCConfig;

/// The login with which this device starts, the manager's other accounts and the shop's activity.
class AccountSectionPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A section of the settings window")
    Q_PROPERTY(QString login MEMBER login_ NOTIFY credentialsChanged)
    Q_PROPERTY(tessarune::PasswordInput* password READ password CONSTANT)
    /// The logins of the manager's accounts, and which of them the login field holds.
    Q_PROPERTY(QStringList accounts READ accounts CONSTANT)
    Q_PROPERTY(int account READ account NOTIFY credentialsChanged)
    Q_PROPERTY(bool offersActivity READ offersActivity CONSTANT)
    Q_PROPERTY(QStringList activities READ activities CONSTANT)
    Q_PROPERTY(int activity MEMBER activity_ NOTIFY activityChanged)

public:
    /// Also brings the manager's stored list up to date.
    explicit AccountSectionPresenter(Presenter* window);

    QStringList accounts() const;
    int account() const { return static_cast<int>(accounts().indexOf(login_)); }
    PasswordInput* password() { return &password_; }
    /// Not for a hidden activity code, which the shop may not change.
    bool offersActivity() const;
    QStringList activities() const;

    Q_INVOKABLE void chooseAccount(int row);

    bool lacksActivity() const { return offersActivity() && activity_ < 0; }
    void storeActivity(CCConfig& config) const;
    /// Whether the fields differ from the account that is logged in.
    bool namesOtherCredentials() const;
    void storeCredentials();

signals:
    void credentialsChanged();
    void activityChanged();

private:
    QString login_;
    PasswordInput password_;
    int activity_;
};

} // namespace tessarune
