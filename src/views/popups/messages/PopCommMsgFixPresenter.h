#pragma once

#include "views/popups/groups/DayBarPresenter.h"
#include "views/popups/groups/GroupListPresenter.h"
#include "views/popups/messages/MessageSlotsPresenter.h"

namespace tessarune {

/// The fixed-message tab: the groups, and the slots of one weekday of one of them.
class PopCommMsgFixPresenter : public Presenter, private GroupListPresenter::Kind {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A tab of the communications window")
    Q_PROPERTY(tessarune::GroupListPresenter* groups READ groups CONSTANT)
    Q_PROPERTY(tessarune::DayBarPresenter* days READ days CONSTANT)
    Q_PROPERTY(tessarune::MessageSlotsPresenter* timetable READ timetable CONSTANT)
    /// Whether the shop may upload recordings of its own, and so manage them.
    Q_PROPERTY(bool mayUpload READ mayUpload NOTIFY rightsChanged)

public:
    explicit PopCommMsgFixPresenter(Presenter* window);

    GroupListPresenter* groups() { return &groups_; }
    DayBarPresenter* days() { return &days_; }
    MessageSlotsPresenter* timetable() { return &timetable_; }

    /// Saves the group's name and period if they have changed; false when a check fails.
    bool checkSave() { return groups_.checkSave(); }
    /// Behind the other tab it still follows the shared records, but no reload drops what was typed.
    void setOnScreen(bool shown) { onScreen_ = shown; }

    bool mayUpload() const;

    Q_INVOKABLE void addGroup();
    Q_INVOKABLE void copyGroup(int row);
    Q_INVOKABLE void deleteGroup(int row);
    Q_INVOKABLE void upload();
    Q_INVOKABLE void manageRecordings();

signals:
    void rightsChanged();

private:
    SharedList<DatedGroup> allGroups() const override;
    bool check(const DatedGroup& group, const GroupDraft& draft) const override;
    void save(const Shared<DatedGroup>& group) override;

    Shared<CCMsgsGroupeItem> ccmsggi() const { return groups_.shown<CCMsgsGroupeItem>(); }
    void reload();
    void rebind();
    void showTypedName();
    void showDay();
    void copyDay();

    GroupListPresenter groups_{this, *this};
    DayBarPresenter days_{this};
    MessageSlotsPresenter timetable_{this};
    bool onScreen_ = true;
};

} // namespace tessarune
