#pragma once

#include "helpers/ObservableList.h"
#include "platform/clock/Clock.h"

namespace tessarune::Tools {

/// The items in uniformly random order. They are drawn out of `items`, which is left empty.
template <class T>
QList<T> shuffle(QList<T>& items, Clock& clock) {
    QList<T> drawn;
    drawn.reserve(items.size());
    while (!items.isEmpty())
        drawn.append(items.takeAt(static_cast<qsizetype>(clock.random() * static_cast<double>(items.size()))));
    return drawn;
}

/// `shuffle` for an observable list.
template <class T>
SharedList<T> ShuffleArrayCollection(ObservableList<T>& list, Clock& clock) {
    SharedList<T> items = list.items();
    list.clear();
    return shuffle(items, clock);
}

} // namespace tessarune::Tools
