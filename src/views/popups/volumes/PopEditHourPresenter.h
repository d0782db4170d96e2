#pragma once

#include "views/base/WindowPresenter.h"

#include <QStringList>

namespace tessarune {

struct CCVolumeItem;

/// Picks the time of a volume point. It cannot be left without giving one.
class PopEditHourPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QStringList hours READ hours CONSTANT)
    Q_PROPERTY(QStringList minutes READ minutes CONSTANT)
    /// Negative while the typed text is none of the entries.
    Q_PROPERTY(int hour MEMBER hour_ NOTIFY changed)
    Q_PROPERTY(int minute MEMBER minute_ NOTIFY changed)

public:
    PopEditHourPresenter(const ViewContext& context, const CCVolumeItem& vi);

    QStringList hours() const;
    QStringList minutes() const;

    void dismiss() override;
    /// The top left corner of the window: centred under the touch, as far as `area` allows.
    Q_INVOKABLE QPointF place(QSizeF size, QSizeF area) const;

signals:
    void changed();
    /// In seconds since midnight.
    void chosen(int time);

private:
    int hour_, minute_;
};

} // namespace tessarune
