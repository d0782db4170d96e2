/*
 * Replaces the source list of a filtered, keyed model 300 times with random content. After each
 * replacement the rows must equal the filtered list, and the persistent indexes of surviving
 * records must point to their new rows.
 */
#include "views/base/RowModel.h"
#include "support/Testing.h"

#include <QAbstractItemModelTester>

namespace tessarune::test {
namespace {

struct Track {
    int id;
};

TEST(RowModel, AnyChangeOfTheListKeepsTheRowsThatStay) {
    ObservableList<Track> list;
    RowModel<Track> rows{{"id", &Track::id}};
    // Watches the model's signals from before the first row arrives, and aborts at the first
    // inconsistent change.
    const QAbstractItemModelTester consistent(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows.setKey(&Track::id);
    rows.setFilter([](const Track& track) { return track.id != 3; });
    rows.follow(list);

    std::mt19937 random(1);
    std::vector ids{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int round = 0; round < 300; ++round) {
        QHash<int, QPersistentModelIndex> before;
        for (int row = 0; row < rows.count(); ++row)
            before.insert(rows.at(row)->id, rows.index(row));

        std::ranges::shuffle(ids, random);
        SharedList<Track> fresh;
        // Takes 0 to 10 ids from the shuffle. The objects are new each round, so only the key can
        // match a record to its former row.
        for (size_t left = random() % (ids.size() + 1); left > 0; --left)
            fresh.append(std::make_shared<Track>(ids[left - 1]));
        list.assign(fresh);

        ASSERT_EQ(rows.items(), list.select([](const Track& track) { return track.id != 3; }));
        for (const auto& track : rows.items()) {
            if (before.contains(track->id)) {
                ASSERT_EQ(before[track->id].row(), rows.indexOf(track));
            }
        }
    }
}

} // namespace
} // namespace tessarune::test
