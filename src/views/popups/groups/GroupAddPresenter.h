#pragma once

#include "views/base/WindowPresenter.h"
#include "views/popups/groups/GroupFormPresenter.h"

namespace tessarune {

/// A window that creates a dated group, drawn in a `GroupAddWindow`.
class GroupAddPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(tessarune::GroupFormPresenter* form READ form CONSTANT)

public:
    GroupFormPresenter* form() { return &form_; }

    /// Ignored while an earlier one waits for the service, which would create the group twice.
    Q_INVOKABLE void save();

protected:
    using WindowPresenter::WindowPresenter;

    /// Whether a group may take that name and period; if not, an alert says why.
    virtual bool check(const GroupDraft& draft) const = 0;
    /// Sends the group with this window as the caller.
    virtual void send() = 0;
    /// Makes a record the account's new group, as the form describes it.
    void fill(DatedGroup& group);

private:
    GroupFormPresenter form_{this};
};

} // namespace tessarune
