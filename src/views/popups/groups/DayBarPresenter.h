#pragma once

#include "views/base/Presenter.h"

#include <QStringList>

namespace tessarune {

/// The weekday that an editor shows. It starts on today's.
class DayBarPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of an editor")
    /// Monday first.
    Q_PROPERTY(QStringList labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(QStringList shortLabels READ shortLabels NOTIFY labelsChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY dayChanged)

public:
    explicit DayBarPresenter(Presenter* editor);

    /// Monday is 0.
    int index() const { return index_; }
    void setIndex(int index) { change(index_, index, &DayBarPresenter::dayChanged); }
    /// 1 = Sunday to 7 = Saturday.
    int value() const;
    /// 1 = Monday to 7 = Sunday.
    int lun1() const;

    QStringList labels() const;
    QStringList shortLabels() const;

signals:
    void dayChanged();
    void labelsChanged();
    /// The copy control was pressed: the editor opens a `PopDupliquerSemaine` on its group.
    void copyRequested();

private:
    int index_;
};

} // namespace tessarune
