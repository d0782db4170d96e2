/*
 * Serves the items as a Qt list model and keeps the selection as row numbers, in the order of
 * selecting. Every change of selection passes through `setSelectedIndices`, which filters it and
 * signals real changes only; `setItems` alone empties it directly. `toggle` adds the signal for a
 * user's change.
 */
#include "components/widgets/selection/SelectionList.h"

#include <numeric>

namespace tessarune {
namespace {

enum Role { LABEL = Qt::UserRole, VALUE, SELECTED };

} // namespace

void SelectionList::setItems(QList<Item> items) {
    beginResetModel();
    items_ = std::move(items);
    // The old row numbers mean nothing for the new items, so they go within the same reset.
    selected_.clear();
    endResetModel();
    emit itemsChanged();
    emit selectionChanged();
}

QVariantList SelectionList::selectedValues() const {
    QVariantList values;
    for (const int index : selected_)
        values.append(items_[index].value);
    return values;
}

void SelectionList::setSelectedIndices(const QList<int>& indices) {
    QList<int> selected;
    for (const int index : indices) {
        // Drops rows out of range and repeats, so that `selectedValues` can index the items
        // unchecked: with three items, 2, 5, 2, 0 becomes 2, 0.
        if (hasIndex(index, 0) && !selected.contains(index))
            selected.append(index);
    }
    // Order counts: 0, 2 in place of 2, 0 is a change. With no items both lists are empty, so the
    // row range below is never built for an empty model.
    if (selected == selected_)
        return;
    selected_ = selected;
    emit dataChanged(index(0), index(rowCount() - 1), {SELECTED});
    emit selectionChanged();
}

// Items with equal values are all selected; a value that no item holds is ignored.
void SelectionList::setSelectedValues(const QVariantList& values) {
    QList<int> indices;
    for (int index = 0; index < items_.size(); ++index) {
        if (values.contains(items_[index].value))
            indices.append(index);
    }
    setSelectedIndices(indices);
}

void SelectionList::selectAll() {
    QList<int> indices(items_.size());
    std::iota(indices.begin(), indices.end(), 0);
    setSelectedIndices(indices);
}

void SelectionList::toggle(int index) {
    if (!hasIndex(index, 0))
        return;
    QList<int> indices = selected_;
    // An item selected again goes to the end of the order.
    if (!indices.removeOne(index))
        indices.append(index);
    setSelectedIndices(indices);
    emit change();
}

QVariant SelectionList::data(const QModelIndex& index, int role) const {
    if (!hasIndex(index.row(), 0))
        return {};
    switch (role) {
    case LABEL:
        return items_[index.row()].label;
    case VALUE:
        return items_[index.row()].value;
    case SELECTED:
        return selected_.contains(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> SelectionList::roleNames() const {
    return {{LABEL, "label"}, {VALUE, "value"}, {SELECTED, "selected"}};
}

} // namespace tessarune
