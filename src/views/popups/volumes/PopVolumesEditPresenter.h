#pragma once

#include "models/CCVols.h"
#include "views/base/EditorPresenter.h"
#include "views/popups/groups/DayBarPresenter.h"
#include "views/popups/groups/GroupListPresenter.h"

namespace tessarune {

/// The editor of the volume schedule. Each change of a point goes to the service at once.
class PopVolumesEditPresenter : public EditorPresenter, private GroupListPresenter::Kind {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(tessarune::GroupListPresenter* groups READ groups CONSTANT)
    Q_PROPERTY(tessarune::DayBarPresenter* days READ days CONSTANT)
    Q_PROPERTY(tessarune::Rows* points READ points CONSTANT)

public:
    /// Opens on the first group when `ccvgi` is null.
    PopVolumesEditPresenter(const ViewContext& context, const Shared<CCVolGroupeItem>& ccvgi);

    GroupListPresenter* groups() { return &groups_; }
    DayBarPresenter* days() { return &days_; }
    Rows* points() { return &points_; }

    Q_INVOKABLE void addGroup();
    Q_INVOKABLE void deleteGroup(int row);
    Q_INVOKABLE void addPoint();
    Q_INVOKABLE void setVolume(int row, double volume);
    Q_INVOKABLE void editTime(int row);
    Q_INVOKABLE void deletePoint(int row);

signals:
    /// The service has taken the point of that row, which may have moved out of sight.
    void pointSaved(int row);

private:
    bool mayLeave() override { return groups_.checkSave(); }
    SharedList<DatedGroup> allGroups() const override;
    bool check(const DatedGroup& group, const GroupDraft& draft) const override;
    void save(const Shared<DatedGroup>& group) override;

    Shared<CCVolGroupeItem> ccvgi() const { return groups_.shown<CCVolGroupeItem>(); }
    void updateLstItems();
    void send(const Shared<CCVolumeItem>& point);
    void copyDay();

    GroupListPresenter groups_{this, *this};
    DayBarPresenter days_{this};
    RowModel<CCVolumeItem> points_;
};

} // namespace tessarune
