#pragma once

#include "platform/alerts/BusyCursor.h"

#include <QtQml/qqmlregistration.h>

namespace tessarune {

/// The living `BusyCursor`, for `BusyLayer`.
class BusyPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    explicit BusyPresenter(QObject* parent = nullptr) : QObject(parent), cursor_(BusyCursor::instance()) {
        connect(&cursor_, &BusyCursor::shownChanged, this, &BusyPresenter::shownChanged);
    }

    bool isShown() const { return cursor_.isShown(); }

signals:
    void shownChanged();

private:
    const BusyCursor& cursor_;
};

} // namespace tessarune
