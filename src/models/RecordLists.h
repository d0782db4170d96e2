#pragma once

#include "platform/Shared.h"
#include "platform/Value.h"

namespace tessarune {

/// One record of type `T` for each element of a list that the service sent; none when the list is absent.
template <class T>
SharedList<T> readRecords(const Value& list) {
    SharedList<T> records;
    for (const Value& element : list.toList())
        records.append(std::make_shared<T>(element.toRecord()));
    return records;
}

/// The forms in which the records of a list go to the service.
template <class Records>
ValueList objectsOf(const Records& records) {
    ValueList objects;
    for (const auto& record : records)
        objects.append(record->object());
    return objects;
}

} // namespace tessarune
