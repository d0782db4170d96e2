#pragma once

#include "platform/Living.h"

#include <QObject>

namespace tessarune {

/// Counts the requests to show that the player is busy; it is shown while any is left.
class BusyCursor : public QObject, public Living<BusyCursor> {
    Q_OBJECT

public:
    void show() { setCount(count_ + 1); }
    void remove() { setCount(count_ > 0 ? count_ - 1 : 0); }
    void removeAll() { setCount(0); }
    bool isShown() const { return count_ > 0; }

signals:
    void shownChanged();

private:
    void setCount(int count) {
        const bool wasShown = isShown();
        count_ = count;
        if (isShown() != wasShown)
            emit shownChanged();
    }

    int count_ = 0;
};

} // namespace tessarune
