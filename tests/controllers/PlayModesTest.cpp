/*
 * Follows a choice of music from the call on the core to the sound card, in a simulated shop that
 * is already playing. The tests compare what is stored at the service, which ids the next
 * getPlaylist request forces, and which track is heard. Others make a choice while the player is
 * paused, fading out or idle, or push a single media into the running playlist. Time passes only
 * through the shop's clock and nextHeard(), so the delays given are part of what is tested.
 */
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/Radio.h"
#include "models/ServerPlaylistItem.h"
#include "support/Mp3Files.h"
#include "support/demo/ScriptedServer.h"

#include "support/rig/Shop.h"
#include <ranges>

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Choosing : public testing::Test {
protected:
    Choosing() { shop.playMusic(); }

    // Returns the core's own shared group, not a copy: a test that changes its dates changes what
    // the core sees.
    Shared<CCModelGroupeItem> grid(const char* label) const {
        return core.cc_models->lstModelsGroupes.find([&](const DatedGroup& group) { return group.label == label; });
    }

    /// What a choice makes the service store and force, and what comes to be played.
    QString outcomeOf(const std::function<void()>& choose) {
        // Clears the log so that the first call found below is one the choice itself caused.
        shop.service.forgetReceived();
        choose();
        const Shop::Heard next = shop.nextHeard(2s);
        EXPECT_EQ(next.source, core.playlistActual->listPlayableItems.at(0)->url);
        const Value request = shop.service.calls("getPlaylist").value(0).arguments.value(0);
        // Looks at the very first call only, so "stored" also means that the choice was saved
        // before the playlist was asked for.
        const bool stored = shop.service.methods().value(0) == "saveCCConfigLastPlayed";
        // The name is read after these three seconds, so it is that of the playlist still in place
        // by then.
        shop.clock.advance(3s);
        return QString("%1, forces %2 %3 and grid %4, plays %5")
            .arg(stored ? "stored" : "not stored", request["force_basic_type"].toText(),
                 request["force_basic_id"].toText(), request["force_model_id"].toText(),
                 core.playlistActual->played_name);
    }

    // Declared before core, which refers into it.
    Shop shop;
    RadioCore& core = shop.core();
};

TEST_F(Choosing, AChoiceIsStoredThenAskedForAndHeardAtOnce) {
    // The steps build on each other. Suggestions and genres are both stored and forced by id. For
    // a ruzizi, an ambiance or an undated grid the forced ids are 0, and the service goes by what
    // was just stored. The dated grid given to playGrid() is the reverse: forced by its id and not
    // stored.
    const auto dated = grid("Ventes privées");
    EXPECT_EQ(outcomeOf([&] { core.playSuggestionId(105); }),
              "stored, forces suggestion 105 and grid 0, plays Zen & Spa");
    EXPECT_EQ(outcomeOf([&] { core.playGenre(*core.listRadiosGenre.findById(203)); }),
              "stored, forces genre 203 and grid 0, plays Jazz");
    EXPECT_EQ(outcomeOf([&] { core.playRuZizi(*core.listRuZizis.findById(306)); }),
              "stored, forces suggestion 0 and grid 0, plays Coups de cœur");
    EXPECT_EQ(outcomeOf([&] { core.playAmbianceId(5005); }),
              "stored, forces suggestion 0 and grid 0, plays Matinée douce");
    EXPECT_EQ(outcomeOf([&] { core.playGrid(*dated); }),
              QString("not stored, forces suggestion 0 and grid %1, plays Ventes privées").arg(dated->id));
    // The same grid chosen by id takes the other way: it is stored, and no id is forced.
    EXPECT_EQ(outcomeOf([&] { core.playGridId(dated->id); }),
              "stored, forces suggestion 0 and grid 0, plays Ventes privées");
    EXPECT_EQ(outcomeOf([&] { core.playGrid(*grid("Rythme d'été")); }),
              "stored, forces suggestion 0 and grid 0, plays Rythme d'été");
    // A restart neither stores nor forces anything, so the grid stored in the step before is
    // played again.
    EXPECT_EQ(outcomeOf([&] { core.restartCurrentPlaylist(true); }),
              "not stored, forces suggestion 0 and grid 0, plays Rythme d'été");
}

TEST_F(Choosing, NothingIsStoredWhileADatedGridCoversToday) {
    const QDate today = shop.clock.now().date();
    const auto dated = grid("Ventes privées");
    // The period ended yesterday, so it does not cover today. Moving d2 to today is enough to
    // change that, as the last day is included.
    dated->d1 = today.addDays(-3);
    dated->d2 = today.addDays(-1);
    EXPECT_FALSE(core.checkIfGridDateNow());
    dated->d2 = today;

    const auto summer = grid("Rythme d'été");
    // A genre still plays, because its id travels with the request and does not depend on being
    // stored.
    EXPECT_EQ(outcomeOf([&] { core.playGenreId(203); }), "not stored, forces genre 203 and grid 0, plays Jazz");
    // Nothing is stored and nothing is forced, so the service does not learn of this ruzizi and
    // another playlist is heard than the "Coups de cœur" of the test above.
    EXPECT_EQ(outcomeOf([&] { core.playRuziziId(306); }),
              "not stored, forces suggestion 0 and grid 0, plays Lounge Riviera");
    // While storing is off, an undated grid is forced by its id; in the test above the same grid
    // was stored and sent as 0.
    EXPECT_EQ(outcomeOf([&] { core.playGrid(*summer); }),
              QString("not stored, forces suggestion 0 and grid %1, plays Rythme d'été").arg(summer->id));
}

TEST_F(Choosing, ARadioResumesAPausedPlayerButAGridDoesNot) {
    shop.player().pause();
    core.playGrid(*grid("defaut"));
    shop.clock.advance(5s);
    EXPECT_TRUE(shop.player().isPaused());
    // Tracks are waiting in the queue, so it is the pause and not an empty playlist that keeps the
    // shop silent.
    EXPECT_GT(shop.player().getCurrentQueueLen(), 0);

    core.playGenreId(203);
    shop.nextHeard(2s);
    EXPECT_TRUE(shop.player().isPlaying());
}

TEST_F(Choosing, ASecondChoiceDuringTheFadeOutDoesNotBringTheTrackBack) {
    const QString fading = shop.heard.last().source;
    core.playSuggestionId(105);
    shop.clock.advance(500ms);
    // Makes sure the second choice really falls after the player has stopped counting as playing;
    // otherwise the test would prove nothing.
    ASSERT_FALSE(shop.player().isPlaying());
    core.playGenreId(203);
    shop.clock.advance(100ms);
    // One sound at 600 ms: the second choice has not started the fading track a second time beside
    // itself.
    EXPECT_THAT(shop.card().playing(), SizeIs(1));

    const Shop::Heard next = shop.nextHeard(3s);
    EXPECT_NE(next.source, fading);
    EXPECT_EQ(core.playlistActual->played_name, "Jazz");
    EXPECT_EQ(next.source, core.playlistActual->listPlayableItems.at(0)->url);
}

TEST_F(Choosing, AChoiceAfterTheLastTrackHasEndedDoesNotPlayThatTrackAgain) {
    // With the hours ending at 10:21, the player runs out of music and becomes idle within the
    // fifteen minutes allowed.
    core.account().basic_horaires = "08:00,10:21";
    ASSERT_TRUE(shop.clock.advanceUntil([&] { return shop.player().isIdle(); }, 15min));
    // Recorded from here on, so earlier play events do not count. The checks follow without
    // advancing the clock and so cover what the choice does immediately.
    Recorded played(core, RadioEvents::PLAYER_PLAY);
    core.playSuggestionId(105);
    EXPECT_EQ(played.count(), 0);
    EXPECT_THAT(shop.card().playing(), IsEmpty());
}

TEST_F(Choosing, StopAllLeavesItToTheLoopToAskAgain) {
    shop.service.forgetReceived();
    core.stopAll();
    shop.settle();
    // stopAll() empties the queue but sends nothing itself; the music heard afterwards comes from
    // a later request.
    EXPECT_THAT(shop.service.calls(), IsEmpty());
    EXPECT_EQ(shop.player().getCurrentQueueLen(), 0);
    shop.nextHeard(3s);
}

TEST_F(Choosing, AMediaOfTheServiceCutsInAndThePlaylistGoesOnAfterIt) {
    // Noted before the media cuts in: the same queue item must be heard once the media has ended.
    const QString following = shop.player().listQueueItems().at(0)->source;
    const QString source = shop.service.serve("spot.mp3", silentMp3(6s));
    core.playMedia({{"src", source}, {"label", "Spot"}, {"duration", "6"}, {"type", "pub"}, {"artist", "Us"}});

    QueueItem spot{"Spot", source, 6, "pub", "Us"};
    // A pushed media carries the media domain, which limits the hosts it may be loaded from.
    spot.hostSuffix = shop.settings.mediaDomain;
    EXPECT_EQ(QueueItem(shop.nextHeard(2s)), spot);
    // Eight seconds leave room for the six of the spot.
    EXPECT_EQ(shop.nextHeard(8s).source, following);
}

TEST_F(Choosing, AnyOtherMediaIsRefused) {
    // The first source is a relative path without a host. In the second, what stands before the @
    // is a user name and password, so the host is elsewhere.invalid although the address begins
    // like a local one.
    core.playMedia({{"src", "a/b.mp3"}});
    core.playMedia({{"src", "http://127.0.0.1:80@elsewhere.invalid/b.mp3"}});
    shop.clock.advance(5s);

    // Only the track that was already playing. Both refusals are logged locally with a running
    // number, but the service is told once.
    EXPECT_THAT(shop.heard, SizeIs(1));
    EXPECT_THAT(shop.logged("error on check"),
                ElementsAre("error on check mp3 source 1", "error on check mp3 source 2"));
    EXPECT_THAT(shop.service.calls("logMQTT"), SizeIs(1));
    EXPECT_EQ(wireForm(shop.lastRequest("logMQTT")),
              wireForm(Record{{"msg", "source err"}, {"login", "demo"}, {"type", "source"}}));
}

TEST_F(Choosing, AMediaIsFetchedFromTheMediaDomainAloneWhateverItsRedirects) {
    const QString inside = shop.service.serve("spot.mp3", silentMp3(6s));
    // The demo's web server, named outside the media domain.
    const QString outside = QString(inside).replace("127.0.0.1", "localhost");
    ScriptedServer redirecting;
    redirecting.script = [&](const ScriptedServer::Request& request) {
        const QString target = request.line.contains("/outside") ? outside : inside;
        request.answer("", 302, "Location: " + target.toUtf8() + "\r\n");
    };
    shop.service.forgetReceived();

    core.playMedia({{"src", redirecting.address("/outside")}, {"label", "Outside"}});
    shop.clock.advance(3s);
    core.playMedia({{"src", redirecting.address("/inside")}, {"label", "Inside"}});
    EXPECT_EQ(shop.nextHeard(3s).label, "Inside");

    EXPECT_THAT(shop.logged("Cannot load"), ElementsAre("Cannot load " + redirecting.address("/outside") +
                                                        ": Redirect refused: localhost is not a host of .0.0.1"));
    EXPECT_EQ(redirecting.requests.size(), 2);
    // One request, made for "Inside": the refused redirect was not followed as far as the web
    // server.
    EXPECT_THAT(shop.service.requests("spot.mp3"), SizeIs(1));
}

} // namespace
} // namespace tessarune::test
