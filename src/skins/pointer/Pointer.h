#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

/// Attached to any item, it tells where the mouse or the finger is, and takes no input away from anything:
/// `color: Pointer.over ? Theme.hover : Theme.panel`. An item counts as pointed at when one of its children is.
class Pointer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pointer is an attached property")
    QML_ATTACHED(tessarune::Pointer)
    /// Under the mouse, or touched last of the items that have a `Pointer`: a touch screen's stand-in for hovering.
    Q_PROPERTY(bool over MEMBER over_ NOTIFY changed)
    /// Under a mouse, or under a finger that is still down and has not moved away.
    Q_PROPERTY(bool resting MEMBER resting_ NOTIFY changed)

public:
    static Pointer* qmlAttachedProperties(QObject* item) { return new Pointer(item); }

signals:
    void changed();

private slots:
    void leave() { set(false, false); }

private:
    class Tracker;

    explicit Pointer(QObject* item);
    void set(bool over, bool resting);

    bool over_ = false;
    bool resting_ = false;
};

} // namespace tessarune
