/*
 * Checks that 22 trades are offered, "achat vente" first, and that looking up an unknown activity
 * still gives an item, with white text.
 */
#include "helpers/Constants.h"

#include "support/Testing.h"

namespace tessarune::test {

TEST(Constants, ReservedActivitiesAreNotOffered) {
    const QList<ActivityItem> trades = Constants::selectableActivities();
    ASSERT_EQ(trades.size(), 22);
    EXPECT_EQ(trades.first().value, "achat vente");
    EXPECT_EQ(Constants::findActivity("_halvern_").label, "_halvern_");
    EXPECT_EQ(Constants::findActivity("unknown").color_text, 0xFFFFFFu);
}

} // namespace tessarune::test
