/*
 * Checks the database table in which the core logs media ids: it stays within a limit, outlasts
 * restarts and gives the newest ids first. Other tests start the player on an empty, unversioned
 * or damaged file. They work through the core's calls and go to BDD directly to measure the table
 * or to spoil it.
 */
#include "controllers/BDD.h"
#include "support/Files.h"
#include "support/rig/Shop.h"

#include <numeric>

namespace tessarune::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

QList<int> idsFrom(int first, int count) {
    QList<int> ids(count);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

/// The number of rows, the lowest position and the highest.
QList<int> extent() {
    const Record row =
        BDD::instance().query("SELECT COUNT(*) AS n, MIN(POS) AS low, MAX(POS) AS high FROM LOG_MEDIAS_ID")->first();
    return {row["n"].toInt(), row["low"].toInt(), row["high"].toInt()};
}

TEST(MediaLog, KeepsTheNewestIdsWithinItsLimitAcrossRuns) {
    Shop shop;
    // The folders do not exist yet, so the start has to create them.
    shop.settings.storage += "/not/there/yet";
    shop.restart();
    shop.start();
    EXPECT_THAT(shop.core().airGetLogMedias(500), IsEmpty());
    shop.core().airLogMedias(idsFrom(0, 1002));
    EXPECT_THAT(extent(), ElementsAre(1001, 0, 1000)) << "id 0 is refused";
    // The 1002nd row passes the limit: the newest 502 stay, ids 501 to 1002, and their positions
    // are numbered from 0 again.
    shop.core().airLogMedias({1002});
    EXPECT_THAT(extent(), ElementsAre(502, 0, 501));

    shop.restart();
    shop.start();
    EXPECT_THAT(shop.core().airGetLogMedias(3), ElementsAre(1002, 1001, 1000));
    // A limit of 0 still gives one id.
    EXPECT_THAT(shop.core().airGetLogMedias(0), ElementsAre(1002));
    // The argument is the number of rows to keep, so 502 changes nothing here and 45 leaves ids
    // 958 to 1002.
    shop.core().airClearLogMedias(502);
    EXPECT_THAT(extent(), ElementsAre(502, 0, 501));
    shop.core().airClearLogMedias(45);
    EXPECT_THAT(extent(), ElementsAre(45, 0, 44));
    EXPECT_EQ(shop.core().airGetLogMedias(500).last(), 958);
    EXPECT_THAT(shop.takeAlerts(), IsEmpty());
}

TEST(MediaLog, AFileWhoseCreationWasCutShortIsCreatedAgain) {
    Shop shop;
    // The file exists but holds no tables, so its presence alone must not count as a finished
    // database.
    writeFile(shop.settings.storage + "/tq_radio.bdd", "");
    shop.start();
    shop.core().airLogMedias({7});
    EXPECT_THAT(shop.core().airGetLogMedias(500), ElementsAre(7));
    EXPECT_THAT(shop.takeAlerts(), IsEmpty());
}

TEST(MediaLog, AFileWithoutItsVersionGivesItsAlertAtEveryStart) {
    Shop shop;
    shop.start();
    BDD::instance().query("DELETE FROM PARAMS");
    // The second run shows that a start does not write the missing version back.
    for (int run = 0; run < 2; ++run) {
        shop.restart();
        shop.start();
        EXPECT_THAT(shop.takeAlerts(), ElementsAre("Erreur version BDD"));
    }
}

TEST(MediaLog, ADamagedFileGivesItsAlertsAndTheMusicStillPlays) {
    Shop shop;
    writeFile(shop.settings.storage + "/tq_radio.bdd", QByteArray(4096, 'x'));
    shop.playMusic();

    EXPECT_THAT(shop.card().playing(), testing::SizeIs(1));
    // With no readable log there is nothing to exclude, but the request is still sent, with an
    // empty list.
    EXPECT_EQ(shop.lastRequest("getPlaylist")["exclusion_med_ids"], Value(ValueList()));
    // Looks at the waiting alerts first, because takeAlerts below removes them.
    EXPECT_TRUE(shop.device().alerts.waiting().last().title.startsWith("Erreur Base de données."));
    EXPECT_THAT(shop.takeAlerts(), Contains("Erreur version BDD"));
}

} // namespace
} // namespace tessarune::test
