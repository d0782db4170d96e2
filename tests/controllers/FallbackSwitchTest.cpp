/*
 * Follows the fallback mode from its start to its end: what switches it, what it puts in the
 * urgent queue and takes out again, and how it affects playlist requests. The shop's simulated
 * clock drives the waits, so no test depends on real time.
 */
#include "controllers/core/Fallback.h"
#include "controllers/core/PlaylistScheduler.h"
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
    // A second failed login while the mode is on must not announce the switch again.
    shop.logIn();
    EXPECT_EQ(switches.count(), 1);
    QStringList rotation;
    for (int entry = 0; entry < 3; ++entry)
        rotation.append(shop.nextHeard(25s).label);
    // Neither the order nor the third entry is fixed: the first three heard only have to include
    // both tracks.
    EXPECT_THAT(rotation, testing::IsSupersetOf({"A", "B"}));

    shop.service.comeBack();
    EXPECT_TRUE(shop.clock.advanceUntil([&] { return !core.isSecoursMode; }, 20s));
    // What the mode had queued must leave with it, or fallback music would go on over the
    // playlist.
    EXPECT_TRUE(shop.player().listQueueUrgent().isEmpty());
    EXPECT_THAT(watched, ElementsAre(true, false));
    EXPECT_EQ(switches.count(), 2);
}

TEST(FallbackSwitch, TakesOnlyFallbackMusicFromTheUrgentQueue) {
    Shop shop;
    shop.playMusic();
    RadioCore& core = shop.core();
    shop.giveFallbackMusic();
    const auto labels = [&shop] {
        QStringList waiting;
        for (const Shared<QueueItem>& entry : shop.player().listQueueUrgent().items())
            waiting.append(entry->label);
        return waiting;
    };
    // A fixed message waits for the end of the track.
    shop.player().queueUrgentAddEnd({std::make_shared<QueueItem>(QueueItem{
        .label = "message", .source = shop.settings.urlWeb + "medias/m.mp3", .type = QueueItem::TYPE_MESSAGE})});

    // The mode begins with a track of the device's own, then the message plays, once; a new rotation leaves it first.
    core.setSecoursMode(true);
    ASSERT_GT(labels().size(), 2);
    EXPECT_TRUE(isFallbackEntry(*shop.player().listQueueUrgent().items().first()));
    // First and last index are both 1, so the message is there exactly once, behind one fallback
    // track.
    EXPECT_EQ(labels().indexOf("message"), 1);
    EXPECT_EQ(labels().lastIndexOf("message"), 1);
    core.secoursModeReload();
    EXPECT_EQ(labels().indexOf("message"), 0);
    EXPECT_EQ(labels().lastIndexOf("message"), 0);
    core.setSecoursMode(false);
    EXPECT_THAT(labels(), ElementsAre("message"));
}

TEST(FallbackSwitch, KeepsTheShopOpenAndFetchesNothingAhead) {
    // 10:58 lies outside the only opening period, 08:00 to 09:00, and the 90 seconds below end
    // shortly before 11:00.
    Shop shop({.start = "2026-03-02 10:58:00"});
    shop.service.setAccount({{"CCC_BASIC_HORAIRES", "08:00,09:00"}});
    // An answered check could end the fallback mode before the test has looked at it.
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

    // Another request may go at once: the one on its way may never be answered.
    shop.clock.setPatience(200ms);
    shop.service.stall("getPlaylist");
    core.playlistActual.reset();
    core.getPlaylist();
    // Makes sure that the stalled request is really waiting; otherwise None at the end would prove
    // nothing about leaving the mode.
    ASSERT_EQ(core.playlistRequest(), PlaylistRequest::OnItsWay);
    core.setSecoursMode(false);
    EXPECT_EQ(core.playlistRequest(), PlaylistRequest::None);
}

} // namespace
} // namespace tessarune::test
