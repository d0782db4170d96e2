#pragma once

#include "views/base/RowModel.h"
#include "views/popups/groups/GroupFormPresenter.h"

namespace tessarune {

/// The groups of a weekly schedule, of which one is shown in a form. Its name and period are checked and saved when it
/// is left.
class GroupListPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of an editor")
    Q_PROPERTY(tessarune::Rows* rows READ rows CONSTANT)
    Q_PROPERTY(tessarune::GroupFormPresenter* form READ form CONSTANT)
    /// -1 while there is no group.
    Q_PROPERTY(int shownIndex READ shownIndex NOTIFY shownChanged)

public:
    /// What differs from one kind of schedule to the other.
    class Kind {
    public:
        /// None before the player configuration has arrived.
        virtual SharedList<DatedGroup> allGroups() const = 0;
        /// Whether the group may take that name and period; if not, an alert says why.
        virtual bool check(const DatedGroup& group, const GroupDraft& draft) const = 0;
        virtual void save(const Shared<DatedGroup>& group) = 0;

    protected:
        ~Kind() = default;
    };

    GroupListPresenter(Presenter* editor, Kind& kind);

    Rows* rows() { return &rows_; }
    GroupFormPresenter* form() { return &form_; }
    int shownIndex() const { return rows_.indexOf(shown_); }
    /// Null while there is no group.
    template <class Group>
    Shared<Group> shown() const {
        return std::static_pointer_cast<Group>(shown_);
    }
    template <class Group>
    Shared<Group> at(int row) const {
        return std::static_pointer_cast<Group>(rows_.at(row));
    }

    /// Reads the groups and shows the one of that id, else the first.
    void open(int groupId);
    /// Reads the groups again and drops what was not saved.
    void reload() { open(shown_ ? shown_->id : 0); }
    /// The same after the records have been replaced, but what was not saved stays in the form.
    void rebind();
    /// Checks and saves the form if it has changed; false when a check fails.
    bool checkSave();

    Q_INVOKABLE void select(int row);

signals:
    void shownChanged();

private:
    Shared<DatedGroup> withId(int id) const;
    void show(Shared<DatedGroup> group);

    Kind& kind_;
    RowModel<DatedGroup> rows_;
    GroupFormPresenter form_{this};
    Shared<DatedGroup> shown_;
};

} // namespace tessarune
