#pragma once

#include "components/widgets/dates/Day.h"
#include "views/base/Presenter.h"
#include "views/popups/groups/GroupChecks.h"

namespace tessarune {

/// The name and the period of a grid, a message group or a volume group, as typed. They reach the record only through
/// `storeIn`. Drawn by `GroupForm`, or by its halves `GroupNameField` and `GroupPeriodFields`.
class GroupFormPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of an editor")
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(tessarune::Day d1 READ d1 NOTIFY changed)
    Q_PROPERTY(tessarune::Day d2 READ d2 NOTIFY changed)
    /// The default group has no period, and a name that cannot be changed.
    Q_PROPERTY(bool isDefault READ isDefault NOTIFY changed)
    Q_PROPERTY(bool nameEditable READ nameEditable NOTIFY changed)

public:
    explicit GroupFormPresenter(Presenter* editor);

    /// Fills the form, which then has nothing unsaved. A name that was unlocked stays so.
    void show(const DatedGroup& group);
    const GroupDraft& draft() const { return draft_; }
    /// Writes the form into the record, for the caller to send; nothing is unsaved then.
    void storeIn(DatedGroup& group);

    bool isUnsaved() const { return unsaved_; }
    /// For a change that is saved with the form but made elsewhere.
    void markUnsaved() { unsaved_ = true; }

    QString name() const { return isDefault_ ? displayLabel(draft_.name) : draft_.name; }
    Day d1() const { return draft_.d1; }
    Day d2() const { return draft_.d2; }
    bool isDefault() const { return isDefault_; }
    bool nameEditable() const { return unlocked_ && !isDefault_; }

    void lockName() { change(unlocked_, false, &GroupFormPresenter::changed); }
    Q_INVOKABLE void unlockName() { change(unlocked_, true, &GroupFormPresenter::changed); }
    Q_INVOKABLE void typeName(const QString& name);
    Q_INVOKABLE void setStart(tessarune::Day day);
    Q_INVOKABLE void setEnd(tessarune::Day day);

signals:
    void changed();
    void nameTyped(const QString& name);

private:
    void edited();

    GroupDraft draft_;
    bool isDefault_ = false;
    bool unlocked_ = false;
    bool unsaved_ = false;
};

} // namespace tessarune
