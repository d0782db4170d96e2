#pragma once

#include "helpers/ObservableList.h"
#include "views/base/Rows.h"

#include <functional>
#include <vector>

namespace tessarune {

/// Records as the rows of a list. A delegate reads the roles as required properties and keeps no state; it hands its
/// `index` to the presenter, which finds the record with `at`.
///
///     RowModel<Radio> rows_{{"name", &Radio::name}, {"isNew", [](const Radio& radio) { return radio.id == 0; }}};
template <class T>
class RowModel final : public Rows {
public:
    struct Role {
        /// `read` is a member of the record or a function of it.
        template <class Read>
        Role(const char* name, Read read)
            : name(name), read([read](const T& record) { return toVariant(std::invoke(read, record)); }) {}

        QByteArray name;
        std::function<QVariant(const T&)> read;
    };
    using Filter = std::function<bool(const T&)>;

    RowModel(std::initializer_list<Role> roles) : roles_(roles) {}

    /// A row is its record, unless a key is given: then a fresh record with the same key takes over the row.
    void setKey(std::function<qint64(const T&)> key) { key_ = std::move(key); }

    /// Shows these records, and follows no list any more.
    void setItems(SharedList<T> items) {
        disconnect(following_);
        source_ = std::move(items);
        show();
    }
    /// Shows a list as it is now and after each of its changes.
    void follow(const ObservableList<T>& list) {
        setItems(list.items());
        following_ = connect(&list, &ListNotifier::changed, this, [this, &list] {
            source_ = list.items();
            show();
        });
    }
    /// Narrows what is shown; the list itself stays whole.
    void setFilter(Filter filter) {
        filter_ = std::move(filter);
        show();
    }

    /// The record of a row; null when there is no such row.
    Shared<T> at(int row) const {
        return row >= 0 && row < count() ? std::static_pointer_cast<T>(entries()[row].record) : nullptr;
    }
    /// The row of a record; -1 when it is not shown.
    int indexOf(const Shared<T>& record) const {
        return indexWhere([&](const T& shown) { return &shown == record.get(); });
    }
    int indexWhere(const Filter& matches) const {
        for (int row = 0; row < count(); ++row) {
            if (matches(*at(row)))
                return row;
        }
        return -1;
    }
    /// The records shown.
    SharedList<T> items() const {
        SharedList<T> shown;
        for (int row = 0; row < count(); ++row)
            shown.append(at(row));
        return shown;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const Shared<T> record = at(index.row());
        const auto place = static_cast<size_t>(role - Qt::UserRole);
        return record && place < roles_.size() ? roles_[place].read(*record) : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        for (const Role& role : roles_)
            names.insert(Qt::UserRole + static_cast<int>(names.size()), role.name);
        return names;
    }

private:
    template <class Read>
    static QVariant toVariant(const Read& value) {
        if constexpr (std::is_convertible_v<Read, QString>)
            return QString(value);
        else if constexpr (std::is_enum_v<Read>)
            return static_cast<int>(value);
        else
            return QVariant::fromValue(value);
    }

    void show() {
        QList<Entry> wanted;
        for (const Shared<T>& record : std::as_const(source_)) {
            if (!filter_ || filter_(*record))
                wanted.append({key_ ? key_(*record) : reinterpret_cast<qintptr>(record.get()), record});
        }
        setEntries(wanted);
    }

    std::vector<Role> roles_;
    std::function<qint64(const T&)> key_;
    SharedList<T> source_;
    Filter filter_;
    QMetaObject::Connection following_;
};

} // namespace tessarune
