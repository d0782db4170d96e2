/*
 * Drives a Boxplay on simulated time and a simulated sound card, and judges it by the events it
 * announces, by what the card is playing and by what the host is told. An entry queued at the
 * start is loaded at 1000 ms, the first queue tick. Its position is therefore the elapsed time
 * less 1000 ms, as long as no pause or seek comes between. The address test at the end needs no
 * player.
 */
#include "components/player/SoundAddress.h"
#include "events/RadioEvents.h"
#include "platform/audio/Sound.h"
#include "player/PlayerRig.h"

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct BoxplayTest : testing::Test, PlayerRig {
    // With nothing playing this gives -1 ms, so a comparison with a real position fails, even with
    // 0.
    Milliseconds position() const { return card.playing().value(0, {.position = -1ms}).position; }
};

// Entries added on top go in one by one, so the last of a list comes out first: {u2, u1} plays as
// u1, u2, while {u3, u4} added at the end keeps its order.
TEST_F(BoxplayTest, PlaysClonesFromTheMostUrgentQueueFirst) {
    const auto changedLater = entry("n1", 960ms);
    player.queueAddEnd({changedLater, entry("n2", 960ms)});
    player.queueUrgentAddEnd({entry("u3", 960ms), entry("u4", 960ms)});
    player.queueUrgentAddTop({entry("u2", 960ms), entry("u1", 960ms)});
    player.queueUrgentImmediateAddTop({entry("i2", 960ms), entry("i1", 960ms)});
    // The label changes after queuing, yet "n1" is expected below: the queue must hold a copy, not
    // the caller's object.
    changedLater->label = "changed";
    // The count covers the ordinary queue alone and leaves out the six urgent entries. The clock
    // still stands at 0 and nothing is loaded, but waiting entries already keep the player from
    // being idle.
    EXPECT_EQ(player.getCurrentQueueLen(), 2);
    EXPECT_FALSE(player.isIdle());

    ASSERT_TRUE(clock.advanceUntil([&] { return player.isIdle(); }));
    QStringList order;
    for (const QString& load : heard("load"))
        order << load.section(' ', -1);
    EXPECT_THAT(order, ElementsAre("i1", "i2", "u1", "u2", "u3", "u4", "n1", "n2"));
    EXPECT_EQ(player.currentQueueItem()->label, "n2");
}

TEST_F(BoxplayTest, AnnouncesAnEntryFromItsLoadToItsEnd) {
    QList<bool> flips;
    QObject::connect(&player, &Boxplay::isPlayingChanged, [&](bool playing) { flips << playing; });
    LoadProgressNotice progress;
    QList<double> positions;
    Subscriptions listening;
    listening += bus.listen(RadioEvents::PLAYER_LOAD_PROGRESS, [&](const auto& notice) { progress = notice; });
    listening += bus.listen(RadioEvents::PLAYER_POSITION, [&](double position) { positions << position; });
    const QByteArray mp3 = toneMp3({.length = 900ms, .id3 = Tone::V2, .tags = {.songName = "Été"}});
    player.queueAddEnd({entry("a", mp3)});

    runTo(1500ms);
    EXPECT_EQ(player.getRemainTimeMS(), (player.currentSound()->length() - 500ms).count());
    runTo(3s);
    EXPECT_THAT(heard(), ElementsAre("1000 load a", "1000 play", "1000 tags Été", "1600 fade a", "1900 complete"));
    // Positions come in steps of 100 ms up to the order to fade at 1600, and stop during the fade.
    EXPECT_THAT(positions, ElementsAre(100, 200, 300, 400, 500, 600));
    EXPECT_THAT(flips, ElementsAre(true, false));
    EXPECT_EQ(progress.bytesLoaded, mp3.size());
    EXPECT_EQ(progress.bytesTotal, mp3.size());
    EXPECT_EQ(player.getRemainTimeMS(), 0);
}

TEST_F(BoxplayTest, ResumesWhereItPausedAndDropsTheUrgentEntriesOfThePause) {
    player.queueAddEnd({entry("a"), entry("b")});
    runTo(3050ms);
    player.pause();
    player.next();
    player.queueUrgentAddEnd({entry("message")});
    runTo(20s);
    EXPECT_TRUE(player.isPaused());
    EXPECT_THAT(card.playing(), IsEmpty());
    EXPECT_EQ(player.getRemainTimeMS(), 12000 - 2050);

    player.play();
    runTo(21s);
    // 2050 ms were played before the pause and 1000 since play() at 20 s. The log below has no
    // fade, so the skip ordered during the pause is gone too, like the urgent message.
    EXPECT_EQ(position(), 3050ms);
    EXPECT_TRUE(player.listQueueUrgent().isEmpty());
    EXPECT_THAT(heard(), ElementsAre("1000 load a", "1000 play", "3050 pause", "20000 play"));
}

TEST_F(BoxplayTest, PlayDuringAFadeOutLetsTheFadingEntryGoAndTheNextFollow) {
    player.queueAddEnd({entry("a"), entry("b")});
    runTo(3050ms);
    player.next();
    runTo(3200ms);
    // The fade of the skip is under way here. None of these three calls may revive "a", start a
    // second channel or hold back "b", which loads at the next tick, 4000.
    player.play();
    player.pause();
    player.play();
    runTo(3300ms);
    EXPECT_THAT(card.playing(), SizeIs(1)) << "a, dying away";
    runTo(6s);
    EXPECT_THAT(heard("load"), ElementsAre("1000 load a", "4000 load b"));
}

TEST_F(BoxplayTest, APauseBeforeAnyEntryEndsWithPlay) {
    player.pause();
    player.queueAddEnd({entry("a")});
    runTo(5s);
    EXPECT_FALSE(player.currentSound());
    player.play();
    runTo(6s);
    EXPECT_THAT(heard(), ElementsAre("0 pause", "6000 load a", "6000 play"));
}

TEST_F(BoxplayTest, SeeksWhilePlayingOrPausedAndCountsAnAdvertisementOnceALoad) {
    const auto advertisement = entry("ad");
    advertisement->CCP_MANDATORY = true;
    player.queueAddEnd({advertisement, entry("music", 960ms), advertisement});
    runTo(2s);
    player.seek(7000);
    EXPECT_EQ(position(), 7s);
    player.previous();
    EXPECT_EQ(position(), 0s);
    EXPECT_THAT(heard(), ElementsAre("1000 load ad", "1000 play"));

    // A position is kept up to 500 ms before the end: of 12000 ms, 11500 is accepted and 11501
    // goes to the start, as do a negative one and NaN. The clock stands still in this loop, so
    // position() reads exactly where play() resumed.
    for (const auto& [asked, resumed] : {std::pair{11500.0, 11500ms}, {11501.0, 0ms}, {-5.0, 0ms}, {qQNaN(), 0ms}}) {
        player.pause();
        player.seek(asked);
        EXPECT_THAT(card.playing(), IsEmpty());
        // A second pause must not overwrite the position just sought.
        player.pause();
        player.play();
        EXPECT_EQ(position(), resumed) << asked;
    }
    // Neither seeking, previous() nor resuming counts the advertisement again. Its second place in
    // the queue is a new load, hence the second count by 40 s.
    EXPECT_THAT(host.told, ElementsAre("count ad"));
    runTo(40s);
    EXPECT_THAT(host.told, ElementsAre("count ad", "count ad"));
}

TEST_F(BoxplayTest, WithoutADeviceItAlertsOnceTriesEveryQueueAndPlaysOnOnceTheDeviceIsBack) {
    const QString noChannel = "Erreur d'accès à la carte son.\nMerci de vérifier que le câble audio est bien connecté";
    card.setPlugged(false);
    // In one tick a failed urgent entry is followed at once by the ordinary queue, so "u" and "a"
    // both load at 1000. Two failures still leave a single alert.
    player.queueUrgentAddEnd({entry("u")});
    player.queueAddEnd({entry("a"), entry("b"), entry("c")});
    runTo(1500ms);
    EXPECT_FALSE(player.isPlaying());
    ASSERT_EQ(alerts.waiting().size(), 1);
    EXPECT_EQ(alerts.waiting()[0].text, noChannel);

    // Closed by the staff, it does not come back at each entry that follows while the device is away.
    alerts.answer(Alert::Ok);
    runTo(2500ms);
    EXPECT_THAT(alerts.waiting(), IsEmpty());
    card.setPlugged(true);
    runTo(3500ms);
    EXPECT_THAT(heard(), ElementsAre("1000 load u", "1000 load a", "2000 load b", "3000 load c", "3000 play"));

    // Once a channel has played, the next loss of the device is told again.
    card.setPlugged(false);
    // The seek has to start playing anew, and that is where the missing device shows.
    player.seek(0);
    EXPECT_FALSE(player.isPlaying());
    ASSERT_EQ(alerts.waiting().size(), 1);
    EXPECT_EQ(alerts.waiting()[0].text, noChannel);
}

TEST_F(BoxplayTest, KeepsOnlyTheMusicVolumeWithinBoundsAndAnnouncesEveryMuteOrder) {
    player.setVolMp3s(1.5);
    player.setVolMp3s(qQNaN());
    player.setVolMessages(1.5);
    player.setVolPubs(2);
    player.muteMessages();
    EXPECT_EQ(player.volMp3s(), 1);
    EXPECT_EQ(player.volMessages(), 1.5);
    EXPECT_EQ(player.volPubs(), 2);
    EXPECT_THAT(heard(), IsEmpty());

    player.setVolMp3s(-1);
    player.muteOn();
    player.muteOn();
    EXPECT_EQ(player.volMp3s(), 0);
    EXPECT_TRUE(player.isMuted());
    EXPECT_THAT(heard(), ElementsAre("0 volume", "0 mute", "0 mute"));
}

TEST(SoundAddress, EscapesFiveLettersAsTheMediaServersNameThem) {
    // The escapes are the Latin-1 bytes, %E9 for é, and not the UTF-8 pair %C3%A9. É, ç and the
    // space stay as they are, and so does a file address.
    EXPECT_EQ(soundAddress("http://m/déjà êèë Éç.mp3"), "http://m/d%E9j%E0 %EA%E8%EB Éç.mp3");
    EXPECT_EQ(soundAddress("file:///mp3_secours/été.mp3"), "file:///mp3_secours/été.mp3");
}

} // namespace
} // namespace tessarune::test
