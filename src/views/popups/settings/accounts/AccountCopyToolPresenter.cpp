/*
 * Keeps a stored list of accounts and asks the service to copy chosen parts of the current account
 * to those selected. Rows are sorted by label while accounts_ keeps its stored order, and order_
 * translates between the two. Adding or changing an account first has its login checked, and only
 * an active answer writes it to the store and returns to the list. A finished copy raises an alert
 * and calls leave_.
 */
#include "views/popups/settings/accounts/AccountCopyToolPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "helpers/Mysql.h"
#include "models/CCConfig.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "views/base/Labels.h"
#include "views/base/WindowStack.h"
#include "views/popups/settings/accounts/PopGroupesPresenter.h"

#include <QPointer>

#include <algorithm>
#include <numeric>

namespace tessarune {
namespace {

/// In the order of the service's request.
const QStringList PARTS{"ambiances", "messages_fixes", "annonces", "blacklist", "volumes"};

} // namespace

AccountCopyToolPresenter::AccountCopyToolPresenter(Presenter* window, std::function<void()> leave)
    : Presenter(window), leave_(std::move(leave)), accounts_(SavedAccounts::load(platform().stores)),
      filterGroups_(AccountGroups::getDataProvider(platform().stores, GROUPS)) {
    // Each known part gets its key here, unticked, because togglePart() ignores a name that has
    // none.
    for (const QString& part : PARTS)
        parts_[part] = false;
    connect(&rows_, &SelectionList::selectionChanged, this, &AccountCopyToolPresenter::mayCopyChanged);
    connect(this, &AccountCopyToolPresenter::partsChanged, this, &AccountCopyToolPresenter::mayCopyChanged);
    listen(RadioEvents::TOOL_CHECK_LOGIN_RESULT, [this](const Value& result) {
        if (onScreen_)
            handler_check_login(result);
    });
    listen(RadioEvents::TOOL_ACCOUNT_COPY_RESULT, [this] {
        if (onScreen_)
            handler_copied();
    });
    // The form's list reads the groups again when its own editor has changed them, and in another language, where
    // the no-group entry has another name; the filter follows it.
    connect(&group_, &ListeGroupesPresenter::groupsChanged, this, &AccountCopyToolPresenter::reloadFilter);
    showAccounts();
}

QStringList AccountCopyToolPresenter::filterGroups() const {
    return labelsOf(filterGroups_);
}

QVariantMap AccountCopyToolPresenter::parts() const {
    QVariantMap parts;
    for (const auto& [part, ticked] : parts_.asKeyValueRange())
        parts[part] = ticked;
    return parts;
}

bool AccountCopyToolPresenter::mayCopy() const {
    return rows_.hasSelection() && std::ranges::any_of(parts_, std::identity());
}

void AccountCopyToolPresenter::enter(State state) {
    change(state_, state, &AccountCopyToolPresenter::stateChanged);
}

void AccountCopyToolPresenter::showAccounts() {
    // The selection is read first, while order_ still matches the rows on show, and is carried
    // over as account indices. With "Shop B" stored at 0 and "Shop A" at 1, order_ becomes [1, 0]:
    // row 0 stands for account 1, and a selected account 0 is put back as row 1.
    const QList<int> selected = selectedAccounts();
    order_.resize(accounts_.size());
    std::iota(order_.begin(), order_.end(), 0);
    // Stable, so accounts with equal labels keep their stored order.
    std::ranges::stable_sort(order_, [this](int one, int other) {
        return QString::localeAwareCompare(accounts_[one].label, accounts_[other].label) < 0;
    });
    QList<SelectionList::Item> items;
    for (const int account : std::as_const(order_)) {
        const SavedAccount& shown = accounts_[account];
        items.append({shown.label, QVariantMap{{"login", shown.login}, {"group", shown.groupe}}});
    }
    rows_.setItems(items);
    QList<int> rows;
    for (const int account : selected)
        rows.append(static_cast<int>(order_.indexOf(account)));
    rows_.setSelectedIndices(rows);
}

QList<int> AccountCopyToolPresenter::selectedAccounts() const {
    QList<int> selected;
    for (const int row : rows_.selectedIndices())
        selected.append(order_.value(row));
    // ev_delete() relies on this ascending order.
    std::ranges::sort(selected);
    return selected;
}

void AccountCopyToolPresenter::save() const {
    SavedAccounts::save(platform().stores, accounts_);
}

void AccountCopyToolPresenter::ev_add() {
    changed_ = -1;
    label_.clear();
    login_.clear();
    password_.clear();
    emit formChanged();
    group_.reloadGroups();
    group_.setSelection({});
    enter(AccountAdd);
}

void AccountCopyToolPresenter::ev_change() {
    const QList<int> selected = selectedAccounts();
    if (selected.size() != 1)
        return alert(qtTrId("params_err_selection_compte"));
    changed_ = selected.first();
    const SavedAccount& account = accounts_[changed_];
    label_ = account.label;
    login_ = account.login;
    password_.holdStored(account.pass);
    emit formChanged();
    group_.reloadGroups();
    group_.setSelection(account.groupe);
    enter(AccountModify);
}

void AccountCopyToolPresenter::ev_delete() {
    const Alert question{qtTrId("params_warning_supprime_compte"),
                         qtTrId("all_confirmation"),
                         {Alert::Yes, Alert::Cancel},
                         Alert::Cancel};
    alerts().ask(question, this, [this](Alert::Button answer) {
        if (answer != Alert::Yes)
            return;
        const QList<int> selected = selectedAccounts();
        // From the highest index down, so the ones still to go do not shift. Removing 1 and then 3
        // in rising order would take out the account first stored at 4.
        for (auto account = selected.rbegin(); account != selected.rend(); ++account)
            accounts_.removeAt(*account);
        // The rows still hold the old selection, whose indices can now fall on other accounts;
        // showAccounts() would carry it over to them.
        rows_.clearSelection();
        save();
        showAccounts();
    });
}

void AccountCopyToolPresenter::ev_edit_groups() {
    windows().open<PopGroupesPresenter>(QString(GROUPS), AccountGroups::getDataProvider(platform().stores, GROUPS),
                                        [self = QPointer(this)] {
                                            // Should the tool be gone when the groups window calls
                                            // back, nothing is done.
                                            if (self)
                                                self->reloadFilter();
                                        });
}

void AccountCopyToolPresenter::reloadFilter() {
    // The choice is found again by its data, since its index may shift: with the second group
    // chosen, a new one read in before it turns filter_ from 1 into 2. With nothing chosen, or the
    // group gone, filter_ becomes -1.
    const std::optional<QString> chosen = filterGroups_.value(filter_).data;
    filterGroups_ = AccountGroups::getDataProvider(platform().stores, GROUPS);
    const auto found = chosen ? std::ranges::find(filterGroups_, chosen, &AccountGroup::data) : filterGroups_.end();
    filter_ = found == filterGroups_.end() ? -1 : static_cast<int>(found - filterGroups_.begin());
    emit filterChanged();
}

void AccountCopyToolPresenter::ev_change_filtre(int index) {
    filter_ = index;
    emit filterChanged();
    // An index outside the list, or an entry without data, gives an empty filter, which matches no
    // account and so clears the selection.
    const QString filter = filterGroups_.value(index).data.value_or(QString());
    QList<int> chosen;
    for (qsizetype account = 0; account < accounts_.size(); ++account) {
        SavedAccount& each = accounts_[account];
        each.selected = !filter.isEmpty() && !each.groupe.isEmpty() && each.groupe == filter;
        if (each.selected)
            chosen.append(static_cast<int>(order_.indexOf(account)));
    }
    rows_.setSelectedIndices(chosen);
}

void AccountCopyToolPresenter::togglePart(const QString& part) {
    if (parts_.contains(part)) {
        parts_[part] = !parts_[part];
        emit partsChanged();
    }
}

void AccountCopyToolPresenter::ev_copier() {
    if (core().isPending(this) || !core().cconfig)
        return;
    if (!rows_.hasSelection())
        return alert(qtTrId("params_err_no_compte_selected"));
    // A selection is certain by now, so mayCopy() can only fail for want of a ticked part.
    if (!mayCopy())
        return alert(qtTrId("err_no_source_selected"));
    const CCConfig& source = *core().cconfig;
    QStringList logins;
    // The source account, recognised by its login, is left out of its own targets.
    for (const int account : selectedAccounts()) {
        if (accounts_[account].login != source.login)
            logins.append(accounts_[account].login);
    }
    Record request{{"clientId_source", source.clientid},
                   {"ccc_id_source", source.id},
                   {"ar_client_logins", ValueList(logins.begin(), logins.end())}};
    // All the parts are sent, the unticked ones encoded as false.
    for (const QString& part : PARTS)
        request.set(part, Mysql::encBoolean(parts_[part]));
    core().toolAccountCopy(request, this);
}

// Stores nothing itself: the fields are read again and saved in handler_check_login(), once the
// answer is in.
void AccountCopyToolPresenter::ev_valide() {
    if (core().isPending(this))
        return;
    if (label_.trimmed().isEmpty())
        return alert(qtTrId("params_err_nom_compte"));
    core().toolCheckLogin(login_, password_.value(), this);
}

void AccountCopyToolPresenter::handler_check_login(const Value& result) {
    // A cancel has returned the page to the list while the check was under way; its answer must
    // not add an account.
    if (state_ == Transfers)
        return;
    if (!Mysql::decBoolean(result["actif"]))
        return alert(qtTrId("params_access_failed"));
    const SavedAccount entered{
        .label = label_, .login = login_, .pass = password_.value(), .selected = false, .groupe = group_.selection()};
    // The range check keeps a stale index from being written through; the entry is then appended,
    // as for a new account, for which changed_ is -1.
    if (state_ == AccountModify && changed_ >= 0 && changed_ < accounts_.size()) {
        SavedAccount& account = accounts_[changed_];
        account = {entered.label, entered.login, entered.pass, account.selected, entered.groupe};
    } else {
        accounts_.append(entered);
    }
    save();
    showAccounts();
    enter(Transfers);
}

void AccountCopyToolPresenter::handler_copied() {
    alert(qtTrId("all_operation_terminee"));
    leave_();
}

} // namespace tessarune
