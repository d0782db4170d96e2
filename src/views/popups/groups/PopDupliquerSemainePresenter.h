#pragma once

#include "events/Payloads.h"
#include "views/base/WindowPresenter.h"

#include <variant>

namespace tessarune {

/// Has the service copy one weekday of a grid or a group onto other weekdays.
class PopDupliquerSemainePresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    /// Monday first; each has `name` (of its box), `label`, `ticked` and `isSource`.
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(QString sourceLabel READ sourceLabel NOTIFY changed)
    Q_PROPERTY(bool wholeWeek MEMBER wholeWeek_ NOTIFY changed)

public:
    /// What is copied follows from the kind of group.
    enum Mode { MODE_MESSAGE, MODE_GRILLE, MODE_VOLUME };
    using Group = std::variant<Shared<CCMsgsGroupeItem>, Shared<CCModelGroupeItem>, Shared<CCVolGroupeItem>>;

    /// `day_source` counts from 1 = Sunday in every mode.
    PopDupliquerSemainePresenter(const ViewContext& context, int day_source, Group group);

    Mode mode() const { return static_cast<Mode>(group_.index()); }
    QVariantList days() const;
    QString sourceLabel() const;

    Q_INVOKABLE void toggleWholeWeek();
    Q_INVOKABLE void toggleDay(int index);
    Q_INVOKABLE void save();

signals:
    void changed();

private:
    bool isSource(int index) const;
    QString days_dest() const;

    const int day_source_;
    const Group group_;
    std::array<bool, 7> ticked_{};
    bool wholeWeek_ = false;
};

} // namespace tessarune
