#pragma once

#include <QObject>

namespace tessarune {

/// A flag that is read and assigned like any other, and tells when it changes. It starts false.
class ObservableFlag : public QObject {
    Q_OBJECT

public:
    operator bool() const { return on_; }

    ObservableFlag& operator=(bool on) {
        if (on != on_) {
            on_ = on;
            emit changed(on);
        }
        return *this;
    }

signals:
    void changed(bool on);

private:
    bool on_ = false;
};

} // namespace tessarune
