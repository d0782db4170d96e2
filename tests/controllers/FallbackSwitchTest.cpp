#include "support/rig/Shop.h"

namespace tessarune::test {
namespace {

using testing::ElementsAre;

TEST(FallbackSwitch, GoesOnWhenTheLoginCannotReachTheServiceAndOffOnceItAnswers) {
    Shop shop;
    RadioCore& core = shop.core();
    shop.giveFallbackMusic();
    QList<bool> watched;
    QObject::connect(&core.isSecoursMode, &ObservableFlag::changed, [&](bool on) { watched.append(on); });
    Recorded switches(core, RadioEvents::PLAYER_SECOURS_MODE_CHANGE);

    shop.service.goAway();
    shop.logIn();
    shop.logIn();
    EXPECT_EQ(switches.count(), 1);
    QStringList rotation;
    for (int entry = 0; entry < 3; ++entry)
        rotation.append(shop.nextHeard(25s).label);
    EXPECT_THAT(rotation, testing::IsSupersetOf({"A", "B"}));

    shop.service.comeBack();
    EXPECT_TRUE(shop.clock.advanceUntil([&] { return !core.isSecoursMode; }, 20s));
    EXPECT_TRUE(shop.player().listQueueUrgent().isEmpty());
    EXPECT_THAT(watched, ElementsAre(true, false));
    EXPECT_EQ(switches.count(), 2);
}

TEST(FallbackSwitch, KeepsTheShopOpenAndFetchesNothingAhead) {
    Shop shop({.start = "2026-03-02 10:58:00"});
    shop.service.setAccount({{"CCC_BASIC_HORAIRES", "08:00,09:00"}});
    shop.service.cut("checkGateway");
    shop.logIn();
    RadioCore& core = shop.core();
    EXPECT_FALSE(core.isTimeInOpenHour());
    shop.giveFallbackMusic();
    core.setSecoursMode(true);
    shop.showPlayer();
    shop.clock.advance(90s);

    EXPECT_TRUE(core.playlistActual);
    EXPECT_FALSE(core.playlistPending);
    EXPECT_FALSE(core.shopIsOpen());

    core.is_getPlaylist_running = true;
    core.setSecoursMode(false);
    EXPECT_FALSE(core.is_getPlaylist_running);
}

} // namespace
} // namespace tessarune::test
