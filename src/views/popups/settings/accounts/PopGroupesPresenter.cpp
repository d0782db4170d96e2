/*
 * Edits a working copy of a store's groups and writes it back when the window is dismissed. The
 * list and the grid's rows share the same group objects, so a rename through a row also changes
 * the list. An addition or a removal changes the list, which is then handed to the rows again.
 */
#include "views/popups/settings/accounts/PopGroupesPresenter.h"

#include "platform/Platform.h"

namespace tessarune {

PopGroupesPresenter::PopGroupesPresenter(const ViewContext& context, QString type, const QList<AccountGroup>& groups,
                                         std::function<void()> closed)
    : WindowPresenter(context), type_(std::move(type)), closed_(std::move(closed)) {
    bool noGroupSeen = false;
    for (const AccountGroup& group : groups) {
        // A group without data is kept: only an empty data marks the no-group entry.
        if (!noGroupSeen && group.data && group.data->isEmpty())
            noGroupSeen = true;
        else
            groups_.append(std::make_shared<AccountGroup>(group));
    }
    show();
}

QList<AccountGroup> PopGroupesPresenter::groups() const {
    QList<AccountGroup> groups;
    for (const Shared<AccountGroup>& group : groups_)
        groups.append(*group);
    return groups;
}

void PopGroupesPresenter::add() {
    groups_.append(std::make_shared<AccountGroup>(AccountGroup{qtTrId("params_nom_groupe"), std::nullopt}));
    show();
}

void PopGroupesPresenter::rename(int row, const QString& label) {
    if (const Shared<AccountGroup> group = rows_.at(row)) {
        // A blank name is accepted here; write then leaves that group out of the store.
        group->label = label.trimmed();
        rows_.refresh(row);
    }
}

void PopGroupesPresenter::remove(int row) {
    const Shared<AccountGroup> group = rows_.at(row);
    if (!group)
        return alert(qtTrId("params_err_supprime_groupe"));
    // Pointers are compared, not names, so of two groups with the same name the one in this row
    // goes.
    groups_.removeOne(group);
    show();
}

void PopGroupesPresenter::dismiss() {
    // The store is written before closed_ runs, because ListeGroupesPresenter reads it again from
    // there.
    AccountGroups::write(platform().stores, type_, groups());
    close();
    if (closed_)
        closed_();
}

void PopGroupesPresenter::show() {
    rows_.setItems(groups_);
}

} // namespace tessarune
