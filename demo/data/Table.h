#pragma once

#include "platform/Value.h"

namespace tessarune::demo {

using Rows = QList<Record>;

/// A table as a PHP service sees its database: every row has every column, and every value is text. Whatever is put
/// in is turned into text (flags into "1" and "0"); naming a column that does not exist throws.
class Table {
public:
    /// `columns` are separated by blanks, each with an optional "=default". Upper-case names get the prefix; the id
    /// column is implied.
    Table(const QString& prefix, int firstId, const QString& columns);

    const QString& prefix() const { return prefix_; }
    const Record& defaults() const { return defaults_; }
    const Rows& rows() const { return rows_; }
    int idOf(const Record& row) const { return row[idColumn_].toInt(); }

    /// The rows whose columns have the values of `match`.
    Rows where(const Record& match) const;
    /// The first of them; an empty record when there is none.
    Record first(const Record& match) const;
    Record find(const Value& id) const { return first({{idColumn_, id}}); }

    /// Adds a row and returns its id, which is the next one unless `columns` names it.
    int insert(const Record& columns);
    /// Adds a copy of a row of this table, with changes, under the next id.
    int insertCopy(Record row, const Record& changes);
    void update(const Value& id, const Record& changes);
    void remove(const Value& id) { removeWhere({{idColumn_, id}}); }
    void removeWhere(const Record& match);
    void clear() { rows_.clear(); }

    /// The columns that a form of the player names: its `label` is the column prefix + "LABEL". Leaves out the id and
    /// whatever is no column.
    Record columnsOf(const Record& form) const;
    /// Inserts a form whose `id` is 0 and updates the row of any other; returns the id.
    int save(const Value& form);

    /// Everything that `restore` needs.
    Value snapshot() const;
    void restore(const Value& snapshot);

private:
    Record asText(const Record& columns) const;

    QString prefix_;
    QString idColumn_;
    Record defaults_;
    int nextId_;
    Rows rows_;
};

inline QString text(const Record& row, QAnyStringView column) {
    return row[column].toText();
}

inline bool flag(const Value& value) {
    return value.toInt() == 1;
}

/// `row` with the members of `more` set in it, as a join gives.
Record joined(Record row, const Record& more);

/// The rows as a list on the wire, each passed through `shape`.
template <typename Shape = std::identity>
ValueList listOf(const auto& rows, const Shape& shape = {}) {
    ValueList list;
    for (const auto& row : rows)
        list.append(Value(shape(row)));
    return list;
}

} // namespace tessarune::demo
