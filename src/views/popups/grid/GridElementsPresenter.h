#pragma once

#include "views/base/Presenter.h"
#include "views/base/RowModel.h"
#include "views/popups/grid/GridEditorMemory.h"

namespace tessarune {

class CCModelItem;

/// The elements of a programme, each with its hours on one weekday. Every edit goes to the service at once.
class GridElementsPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of the programme editor")
    Q_PROPERTY(tessarune::Rows* rows READ rows CONSTANT)
    /// The programme has no element, hidden or not.
    Q_PROPERTY(bool empty READ isEmpty NOTIFY changed)
    /// 0 by name, 1 by first hour.
    Q_PROPERTY(int sortMode READ sortMode WRITE setSortMode NOTIFY changed)
    Q_PROPERTY(bool hideEmpty READ hidesEmpty WRITE setHideEmpty NOTIFY changed)
    /// The row of the element just added, marked for a moment; -1 when none is.
    Q_PROPERTY(int freshRow READ freshRow NOTIFY changed)

public:
    GridElementsPresenter(Presenter* editor, GridEditorMemory& memory);

    Rows* rows() { return &rows_; }
    bool isEmpty() const { return elements_.isEmpty(); }
    int sortMode() const { return memory_.sortMode; }
    void setSortMode(int mode);
    bool hidesEmpty() const { return memory_.filter_grid_active; }
    void setHideEmpty(bool on);

    int freshRow() const { return fresh_ ? rows_.indexOf(fresh_) : -1; }

    /// The elements are switched to the day already.
    void show(SharedList<CCModelItem> elements);
    /// Marks the element that the service has added for `asked`; false while there is none.
    bool markAdded(const CCModelItem& asked);

    Q_INVOKABLE void toggleHour(int row, int hour);
    Q_INVOKABLE void askToDelete(int row);
    Q_INVOKABLE void showInfo(int row);

signals:
    void changed();
    /// An element has just been added, and the list should bring it into view.
    void freshAdded(int row);

private:
    void filterGridDataProvider();

    GridEditorMemory& memory_;
    SharedList<CCModelItem> elements_;
    RowModel<CCModelItem> rows_;
    Shared<CCModelItem> fresh_;
};

} // namespace tessarune
