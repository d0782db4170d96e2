#pragma once

#include "platform/Shared.h"

#include <QObject>

#include <algorithm>
#include <functional>

namespace tessarune {

/// What a view needs of an `ObservableList` without knowing its records' type.
class ListNotifier : public QObject {
    Q_OBJECT

signals:
    /// Records were added, removed or reordered, or `refresh` told that some have changed.
    void changed();
};

/// A list of shared records that tells when it changes. It has no filter: a view narrows its own copy, so a rule
/// always walks the whole list. To change the list while walking it, walk a copy of `items()`.
template <class T>
class ObservableList : public ListNotifier {
public:
    using Order = std::function<bool(const T&, const T&)>;

    const SharedList<T>& items() const { return items_; }
    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }
    qsizetype size() const { return items_.size(); }
    bool isEmpty() const { return items_.isEmpty(); }
    const Shared<T>& at(qsizetype index) const { return items_.at(index); }
    bool contains(const Shared<T>& item) const { return items_.contains(item); }

    /// The first record that `matches` accepts, or null.
    template <class Predicate>
    Shared<T> find(Predicate matches) const {
        const auto found = std::ranges::find_if(items_, [&](const Shared<T>& item) { return matches(*item); });
        return found == items_.end() ? nullptr : *found;
    }
    Shared<T> findById(int id) const {
        return find([id](const T& item) { return item.id == id; });
    }
    /// The records that `matches` accepts, in list order.
    template <class Predicate>
    SharedList<T> select(Predicate matches) const {
        SharedList<T> selected;
        for (const Shared<T>& item : items_) {
            if (matches(*item))
                selected.append(item);
        }
        return selected;
    }

    void assign(SharedList<T> items) {
        items_ = std::move(items);
        refresh();
    }
    void clear() { assign({}); }
    void insert(qsizetype index, Shared<T> item) {
        items_.insert(index, std::move(item));
        refresh();
    }
    void append(Shared<T> item) { insert(size(), std::move(item)); }
    void prepend(Shared<T> item) { insert(0, std::move(item)); }
    /// Removes that very record; false when the list does not hold it.
    bool remove(Shared<T> item) {
        const bool removed = items_.removeOne(item);
        if (removed)
            emit changed();
        return removed;
    }

    /// Sorts the list now and after every later change. Records that tie keep their order.
    void setOrder(Order order) {
        order_ = std::move(order);
        refresh();
    }
    /// Sorts again and tells the views; call it after changing a record that they show.
    void refresh() {
        if (order_)
            std::ranges::stable_sort(items_, [this](const auto& a, const auto& b) { return order_(*a, *b); });
        emit changed();
    }

private:
    SharedList<T> items_;
    Order order_;
};

} // namespace tessarune
