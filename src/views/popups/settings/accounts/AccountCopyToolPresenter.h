#pragma once

#include "components/widgets/selection/SelectionList.h"
#include "platform/Value.h"
#include "views/base/PasswordInput.h"
#include "views/popups/settings/accounts/ListeGroupesPresenter.h"
#include "views/popups/settings/accounts/SavedAccounts.h"

#include <QVariantMap>

#include <functional>

namespace tessarune {

/// Copies parts of the account's set-up to other accounts of the manager's, which it keeps on the device once the
/// service has found their login active. It hears the service's answers only while it shows.
class AccountCopyToolPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page of the settings window")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    /// By label; each tap takes one in or out of the selection.
    Q_PROPERTY(tessarune::SelectionList* accounts READ accounts CONSTANT)
    Q_PROPERTY(QStringList filterGroups READ filterGroups NOTIFY filterChanged)
    Q_PROPERTY(int filter MEMBER filter_ NOTIFY filterChanged)
    /// The parts to copy, by the names that the service gives them.
    Q_PROPERTY(QVariantMap parts READ parts NOTIFY partsChanged)
    Q_PROPERTY(bool mayCopy READ mayCopy NOTIFY mayCopyChanged)
    Q_PROPERTY(QString label MEMBER label_ NOTIFY formChanged)
    Q_PROPERTY(QString login MEMBER login_ NOTIFY formChanged)
    Q_PROPERTY(tessarune::PasswordInput* password READ password CONSTANT)
    Q_PROPERTY(tessarune::ListeGroupesPresenter* group READ group CONSTANT)

public:
    /// The list; the form for a new account, and for the selected one.
    enum State { Transfers, AccountAdd, AccountModify };
    Q_ENUM(State)

    static constexpr char GROUPS[] = "XOVGroupesComptes";

    /// `leave` takes the tool off the screen.
    AccountCopyToolPresenter(Presenter* window, std::function<void()> leave);

    State state() const { return state_; }
    SelectionList* accounts() { return &rows_; }
    QStringList filterGroups() const;
    QVariantMap parts() const;
    bool mayCopy() const;
    PasswordInput* password() { return &password_; }
    ListeGroupesPresenter* group() { return &group_; }
    void setOnScreen(bool shown) { onScreen_ = shown; }

    Q_INVOKABLE void leave() { leave_(); }
    Q_INVOKABLE void ev_add();
    Q_INVOKABLE void ev_change();
    Q_INVOKABLE void ev_delete();
    Q_INVOKABLE void ev_edit_groups();
    Q_INVOKABLE void ev_change_filtre(int index);
    Q_INVOKABLE void togglePart(const QString& part);
    Q_INVOKABLE void ev_copier();
    Q_INVOKABLE void ev_valide();
    Q_INVOKABLE void ev_cancel() { enter(Transfers); }

signals:
    void stateChanged();
    void filterChanged();
    void partsChanged();
    void mayCopyChanged();
    void formChanged();

private:
    void enter(State state);
    /// The accounts by label, keeping the selection of those that stay.
    void showAccounts();
    /// Indices in `accounts_`, in the order of the list.
    QList<int> selectedAccounts() const;
    void save() const;
    /// Reads the groups again, and keeps the one chosen while it is there.
    void reloadFilter();
    void handler_check_login(const Value& result);
    void handler_copied();

    std::function<void()> leave_;
    State state_ = Transfers;
    /// As stored; the list shows them by label.
    QList<SavedAccount> accounts_;
    /// The index in `accounts_` of each row.
    QList<int> order_;
    SelectionList rows_;
    QList<AccountGroup> filterGroups_;
    int filter_ = -1;
    QMap<QString, bool> parts_;
    bool onScreen_ = false;
    QString label_;
    QString login_;
    PasswordInput password_;
    ListeGroupesPresenter group_{this, GROUPS};
    /// The account that the form changes.
    int changed_ = -1;
};

} // namespace tessarune
