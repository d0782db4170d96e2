#pragma once

#include "views/base/RowModel.h"
#include "views/base/WindowPresenter.h"
#include "views/popups/settings/accounts/AccountGroups.h"

#include <functional>

namespace tessarune {

/// The editor of the group names of one store. There is no cancel: every close stores what shows.
class PopGroupesPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(tessarune::Rows* rows READ rows CONSTANT)

public:
    /// Edits `groups` of store `type`, less its no-group entry. `closed` runs once they are stored.
    PopGroupesPresenter(const ViewContext& context, QString type, const QList<AccountGroup>& groups,
                        std::function<void()> closed = {});

    Rows* rows() { return &rows_; }
    QList<AccountGroup> groups() const;

    /// A group with a name to change; the grid shows it last.
    Q_INVOKABLE void add();
    Q_INVOKABLE void rename(int row, const QString& label);
    Q_INVOKABLE void remove(int row);
    void dismiss() override;

private:
    void show();

    QString type_;
    SharedList<AccountGroup> groups_;
    RowModel<AccountGroup> rows_{{"label", &AccountGroup::label}};
    std::function<void()> closed_;
};

} // namespace tessarune
