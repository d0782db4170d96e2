/*
 * Brings the shown rows in line with a wanted list while telling the view only of the differences.
 * Unwanted rows go first; then, front to back, the rest are moved into place and new ones
 * inserted. At last all rows are told to read their roles again. Each change of entries_ stands
 * between its begin and end call, as Qt's models require.
 */
#include "views/base/Rows.h"

#include <QSet>

namespace tessarune {
namespace {

QSet<qint64> keysOf(const auto& entries) {
    QSet<qint64> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries)
        keys.insert(entry.key);
    return keys;
}

} // namespace

void Rows::refresh() {
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1));
}

void Rows::refresh(int row) {
    if (row >= 0 && row < count())
        emit dataChanged(index(row), index(row));
}

void Rows::setEntries(const QList<Entry>& wanted) {
    const int countBefore = count();
    const QSet<qint64> wantedKeys = keysOf(wanted);
    if (wantedKeys.size() == wanted.size() && keysOf(entries_).size() == entries_.size()) {
        // Wanted 4, 2, 5 over 1, 2, 3, 4: removal leaves 2, 4; arranging moves 4 to the front,
        // then inserts 5.
        removeAllBut(wantedKeys);
        arrange(wanted);
        refresh();
    } else {
        // With a key that stands twice there is no telling which row is which.
        beginResetModel();
        entries_ = wanted;
        endResetModel();
    }
    if (count() != countBefore)
        emit countChanged();
}

void Rows::removeAllBut(const QSet<qint64>& wanted) {
    // Goes from the back, so that removing a run leaves the row numbers still to visit unchanged.
    for (int last = count() - 1; last >= 0; --last) {
        if (wanted.contains(entries_[last].key))
            continue;
        int first = last;
        while (first > 0 && !wanted.contains(entries_[first - 1].key))
            --first;
        beginRemoveRows({}, first, last);
        entries_.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

void Rows::arrange(const QList<Entry>& wanted) {
    const QSet<qint64> present = keysOf(entries_);
    for (int row = 0; row < wanted.size(); ++row) {
        if (!present.contains(wanted[row].key)) {
            int last = row;
            while (last + 1 < wanted.size() && !present.contains(wanted[last + 1].key))
                ++last;
            beginInsertRows({}, row, last);
            entries_.insert(row, last - row + 1, {});
            std::copy(wanted.begin() + row, wanted.begin() + last + 1, entries_.begin() + row);
            endInsertRows();
            row = last;
            continue;
        }
        // The rows before this one already match and the key is known to be present, so the search
        // forward must end.
        int from = row;
        while (entries_[from].key != wanted[row].key)
            ++from;
        if (from != row) {
            beginMoveRows({}, from, from, {}, row);
            entries_.move(from, row);
            endMoveRows();
        }
        // No signal here: the refresh at the end of setEntries covers it.
        entries_[row].record = wanted[row].record;
    }
}

} // namespace tessarune
