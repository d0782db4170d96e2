#pragma once

// How an accepted answer is carried into the shared records, which may have changed since the request left.

#include "helpers/ObservableList.h"
#include "platform/Value.h"

namespace tessarune {

/// A record on its way to be saved.
template <class T>
class SentRecord {
public:
    explicit SentRecord(Shared<T> record) : record_(std::move(record)), wasNew_(record_->id == 0) {}

    /// Whether this save created the record, which then takes `newId` and is to join its list. A record saved twice
    /// before the first answer joins it once; one that was deleted meanwhile, and so has id 0 again, stays out.
    bool takeNewId(const Value& newId) const {
        if (!wasNew_ || record_->id != 0)
            return false;
        record_->id = newId.toInt();
        return true;
    }

private:
    Shared<T> record_;
    bool wasNew_;
};

/// Removes the record, or the one of the same id that a reload has put in its place. Records that were never saved
/// all have id 0, and are not mistaken for one another.
template <class T>
bool removeRecord(ObservableList<T>& list, const Shared<T>& record) {
    return list.remove(record) || (record->id != 0 && list.remove(list.findById(record->id)));
}

/// A collection of the core; a throwaway one while the player configuration has not arrived, for that will bring the
/// change with it.
template <class Collection>
Shared<Collection> held(const Shared<Collection>& collection) {
    return collection ? collection : std::make_shared<Collection>();
}

/// Replaces the contents of a collection of the core by those of an answer.
template <class Collection>
void loadCollection(Shared<Collection>& collection, const Record& answer) {
    collection = held(collection);
    collection->load(answer);
}

} // namespace tessarune
