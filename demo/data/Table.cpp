/*
 * Keeps rows in memory as Records of text and finds them by scanning from the first. Matches and
 * new values pass through asText before use, so text is compared with text. An insert lays its
 * values over the defaults, which is what gives a row all its columns, and restore goes through
 * insert to keep that rule.
 */
#include "demo/data/Table.h"

#include <stdexcept>

namespace tessarune::demo {
namespace {

bool matches(const Record& row, const Record& match) {
    // With no columns in `match` this is true, so where() then gives the whole table and
    // removeWhere() empties it.
    return std::ranges::all_of(match.members(), [&](const Member& column) { return row[column.key] == column.value; });
}

} // namespace

Table::Table(const QString& prefix, int firstId, const QString& columns)
    : prefix_(prefix), idColumn_(prefix + "ID"), defaults_{{idColumn_, "0"}}, nextId_(firstId) {
    for (const QString& column : columns.split(' ', Qt::SkipEmptyParts)) {
        const QString name = column.section('=', 0, 0);
        // Only the first '=' splits: "A=b=c" declares A, behind the prefix, with the default
        // "b=c". Without a '=' the default is empty.
        defaults_.set(name.isUpper() ? prefix + name : name, column.section('=', 1));
    }
}

Rows Table::where(const Record& match) const {
    const Record wanted = asText(match);
    Rows found = rows_;
    found.removeIf([&](const Record& row) { return !matches(row, wanted); });
    return found;
}

Record Table::first(const Record& match) const {
    const Record wanted = asText(match);
    const auto found = std::ranges::find_if(rows_, [&](const Record& row) { return matches(row, wanted); });
    return found == rows_.end() ? Record() : *found;
}

int Table::insert(const Record& columns) {
    Record row = joined(defaults_, asText(columns));
    // The defaults supply the id 0, which asks for the next number. With nextId_ at 5, a row that
    // brings the id 9 keeps it, and the row after it gets 10.
    const int id = idOf(row) != 0 ? idOf(row) : nextId_;
    nextId_ = std::max(nextId_, id + 1);
    row.set(idColumn_, QString::number(id));
    rows_.append(row);
    return id;
}

int Table::insertCopy(Record row, const Record& changes) {
    // Without its id the copy falls back to the default 0 and so gets a number of its own.
    row.remove(idColumn_);
    return insert(joined(row, changes));
}

void Table::update(const Value& id, const Record& changes) {
    const Record texts = asText(changes);
    for (Record& row : rows_) {
        if (idOf(row) == id.toInt())
            row = joined(row, texts);
    }
}

void Table::removeWhere(const Record& match) {
    const Record wanted = asText(match);
    rows_.removeIf([&](const Record& row) { return matches(row, wanted); });
}

Record Table::columnsOf(const Record& form) const {
    Record columns;
    for (const auto& [key, value] : form.members()) {
        const QString column = prefix_ + key.toUpper();
        // Keys that are no column are dropped here because insert and update would throw on them.
        if (column != idColumn_ && defaults_.contains(column))
            columns.set(column, value);
    }
    return columns;
}

int Table::save(const Value& form) {
    const int id = form["id"].toInt();
    if (id == 0)
        return insert(columnsOf(form.toRecord()));
    update(id, columnsOf(form.toRecord()));
    return id;
}

Value Table::snapshot() const {
    return Record{{"nextId", nextId_}, {"rows", listOf(rows_)}};
}

void Table::restore(const Value& snapshot) {
    rows_.clear();
    for (const Value& row : snapshot["rows"].toList())
        insert(row.toRecord());
    // The inserts put the counter just past the highest id; this also skips ids of rows removed
    // before the snapshot. With rows up to 7 and a stored nextId of 10, it goes from 8 to 10.
    nextId_ = std::max(nextId_, snapshot["nextId"].toInt());
}

Record Table::asText(const Record& columns) const {
    QList<Member> texts;
    for (const auto& [column, value] : columns.members()) {
        if (!defaults_.contains(column))
            throw std::invalid_argument("unknown column " + column.toStdString());
        texts.append({column, value.isBool() ? QString::number(value.toInt()) : QString(value.toText())});
    }
    return Record(texts);
}

Record joined(Record row, const Record& more) {
    for (const auto& [key, value] : more.members())
        row.set(key, value);
    return row;
}

} // namespace tessarune::demo
