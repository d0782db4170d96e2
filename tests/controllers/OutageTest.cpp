#include "controllers/core/Fallback.h"
#include "controllers/core/PlaylistScheduler.h"
#include "models/ServerPlaylistItem.h"
#include "support/Files.h"
#include "support/Mp3Files.h"
#include "support/rig/Shop.h"

namespace tessarune::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Outage : public testing::Test {
public:
    explicit Outage(const ShopOptions& options = {}) : shop(options) { shop.service.musicOnly(); }

    /// Starts the player as the root view does, which logs in again when fallback ends before a login.
    void launch() {
        rootView = shop.core().listen(RadioEvents::PLAYER_SECOURS_MODE_CHANGE, [this] {
            if (!isFallbackOn() && !shop.core().isUserLogged)
                shop.core().tryLogin(demo::DemoShop::LOGIN, demo::DemoShop::PASSWORD);
        });
        shop.logIn();
        shop.showPlayer();
    }
    /// Takes the service away in the first track of the playlist, once the mirror is complete.
    void cutMidPlaylist() {
        launch();
        shop.clock.advance(10s);
        shop.service.goAway();
        ASSERT_TRUE(shop.clock.advanceUntil([this] { return isFallbackOn(); }, 5min));
    }
    void chooseNoFolder() { shop.service.setAccount({{"CCC_SECOURS", ""}}); }
    bool isFallbackOn() const { return shop.core().isSecoursMode; }

    /// Whether a sound from such an address gets a second of play within `limit`.
    bool playsWithin(Milliseconds limit, const QString& scheme) {
        const auto matches = [&](const auto& sound) { return sound.address.startsWith(scheme) && sound.position > 1s; };
        return shop.clock.advanceUntil([&] { return std::ranges::any_of(shop.card().playing(), matches); }, limit);
    }
    /// The longest time in which the sound card played nothing audible, second by second.
    Milliseconds longestSilenceWithin(Milliseconds span) {
        Milliseconds longest{}, silent{};
        for (Milliseconds passed{}; passed < span; passed += 1s) {
            shop.clock.advance(1s);
            const bool audible =
                std::ranges::any_of(shop.card().playing(), [](const auto& sound) { return sound.level > 0.001; });
            silent = audible ? 0s : silent + 1s;
            longest = std::max(longest, silent);
        }
        return longest;
    }
    void expectTheHoursMusicOnceTheServiceIsBack(Milliseconds limit) {
        EXPECT_TRUE(isFallbackOn());
        shop.service.comeBack();
        EXPECT_TRUE(playsWithin(limit, "http:"));
        EXPECT_FALSE(isFallbackOn());
        EXPECT_THAT(shop.takeAlerts(), IsEmpty());
    }

    Shop shop;
    const QString folder = shop.settings.storage + "/mp3_secours/";
    Subscription rootView;
};

class AudibleOutage : public Outage {
protected:
    AudibleOutage() : Outage({.sound = SimulatedSoundCard::Mode::Mixing}) {}
};

TEST_F(AudibleOutage, FallbackMusicIsHeardUntilTheServiceIsBack) {
    shop.service.answer("loadCCSecours",
                        Record{{"code", "OK"},
                               {"result", Record{{"dirs", ValueList{"Été"}},
                                                 {"details", ValueList{Value(ValueList{"100% là #1.mp3"})}}}}});
    shop.service.serve("medias/secours/Été/100% là #1.mp3", toneMp3({.length = 9s, .frequency = 1234}));
    cutMidPlaylist();
    ASSERT_TRUE(playsWithin(3s, "file:"));
    EXPECT_GT(shop.card().recording().last(500ms).amplitudeOf(1234), 0.1);

    expectTheHoursMusicOnceTheServiceIsBack(12s);
    EXPECT_GT(shop.card().recording().last(500ms).peak(), 0.01);
}

TEST_F(Outage, TheRotationGoesOnThroughTheChangeOfHour) {
    cutMidPlaylist();
    shop.heard.clear();
    shop.advanceTo("11:10");

    QHash<QString, int> plays;
    for (const Shop::Heard& entry : shop.heard) {
        if (entry.source.startsWith("file:"))
            ++plays[entry.label];
    }
    ASSERT_THAT(plays, SizeIs(6));
    const auto [least, most] = std::ranges::minmax(plays.values());
    EXPECT_GT(least, 3);
    EXPECT_LE(most - least, 1);
    EXPECT_TRUE(playsWithin(3s, "file:"));

    expectTheHoursMusicOnceTheServiceIsBack(3min);
}

TEST_F(Outage, TheHoursTracksWaitForTheServiceWhileTheRotationIsRenewed) {
    cutMidPlaylist();
    shop.heard.clear();
    // Six files of under a minute each: the first rotation ends long before.
    shop.clock.advance(15min);
    ASSERT_FALSE(shop.heard.isEmpty());
    EXPECT_TRUE(
        std::ranges::all_of(shop.heard, [](const Shop::Heard& entry) { return entry.source.startsWith("file:"); }));
    EXPECT_GT(shop.player().getCurrentQueueLen(), 0);
    expectTheHoursMusicOnceTheServiceIsBack(3min);
}

/// How the request for the hour's playlist goes wrong.
struct Failure {
    const char* name;
    void (*happen)(Shop&);
};

void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

class FailedPlaylist : public Outage, public testing::WithParamInterface<Failure> {};

TEST_P(FailedPlaylist, GivesTheShopFallbackMusicAtOnceUntilTheServiceAnswers) {
    launch();
    shop.clock.advance(10s);
    GetParam().happen(shop);
    shop.core().playGenreId(203);
    EXPECT_TRUE(playsWithin(8s, "file:"));
    shop.clock.advance(5min);
    EXPECT_TRUE(playsWithin(1s, "file:"));
    shop.takeAlerts();

    shop.service.restoreAll();
    EXPECT_TRUE(playsWithin(3min, "http:"));
    EXPECT_EQ(shop.core().playlistActual->played_id, 203);
    EXPECT_FALSE(isFallbackOn());
}

INSTANTIATE_TEST_SUITE_P(Each, FailedPlaylist,
                         testing::Values(Failure{"Refused", [](Shop& shop) { shop.service.refuse("getPlaylist"); }},
                                         Failure{"Faulted", [](Shop& shop) { shop.service.fault("getPlaylist"); }},
                                         Failure{"Cut", [](Shop& shop) { shop.service.cut("getPlaylist"); }},
                                         Failure{"NotAmf",
                                                 [](Shop& shop) { shop.service.answerNotAmf("getPlaylist"); }}),
                         [](const auto& info) { return std::string(info.param.name); });

/// What has the player ask for the hour's playlist.
struct Request {
    const char* name;
    /// Before the service holds its answers back.
    void (*prepare)(Outage&);
    void (*make)(Outage&);
};

void PrintTo(const Request& request, std::ostream* out) {
    *out << request.name;
}

class SlowPlaylist : public Outage, public testing::WithParamInterface<std::tuple<Request, int>> {
protected:
    bool hears(const QString& scheme) const {
        return std::ranges::any_of(shop.card().playing(), [&](const auto& sound) {
            return sound.address.startsWith(scheme) && sound.level > 0.001;
        });
    }
};

TEST_P(SlowPlaylist, IsHeardAtOnceWhenItComesAndOnlyALongWaitIsCovered) {
    const auto& [request, wait] = GetParam();
    request.prepare(*this);
    shop.clock.setPatience(200ms);
    shop.service.stall("getPlaylist");
    int modeChanges = 0;
    std::optional<Milliseconds> arrived;
    const Subscription mode =
        shop.core().listen(RadioEvents::PLAYER_SECOURS_MODE_CHANGE, [&modeChanges] { ++modeChanges; });
    const Subscription started = shop.core().listen(RadioEvents::PLAYLIST_STARTED, [&] {
        if (!arrived)
            arrived = shop.clock.elapsed();
    });
    request.make(*this);

    bool covered = false;
    Milliseconds silent{}, longestSilence{};
    for (int second = 0; second < wait; ++second) {
        shop.clock.advance(1s);
        covered = covered || hears("file:");
        silent = hears("") ? 0s : silent + 1s;
        longestSilence = std::max(longestSilence, silent);
    }
    // An answer on its way comes in real time, while the simulated clock stands still; from now on nothing stalls, so
    // the tracks may take what real time they need, as in a slow build.
    shop.service.release();
    shop.clock.setPatience(SimulatedClock::DEFAULT_PATIENCE);
    ASSERT_TRUE(waitUntil([this] { return shop.core().playlistRequest() != PlaylistRequest::OnItsWay; }));
    ASSERT_TRUE(shop.clock.advanceUntil([&] { return arrived.has_value(); }, 3min));
    const Milliseconds answered = shop.clock.elapsed();
    EXPECT_TRUE(shop.clock.advanceUntil([this] { return hears("http:") && !hears("file:"); }, 3s))
        << "after " << (shop.clock.elapsed() - answered).count() << " ms";

    // Fallback music covers only a wait that would pass the bound of a silence; the mode never starts for it.
    EXPECT_LE(longestSilence, 20s);
    EXPECT_TRUE(wait > 12 || !covered);
    EXPECT_EQ(modeChanges, 0);
    EXPECT_THAT(shop.takeAlerts(), IsEmpty());
}

const Request CHANGE_OF_PLAY_MODE{"ChangeOfPlayMode",
                                  [](Outage& test) {
                                      test.launch();
                                      test.shop.clock.advance(10s);
                                  },
                                  [](Outage& test) { test.shop.core().playGenreId(203); }};
/// The track of the hour before plays on: a request that fails before it ends starts fallback mode, as a refusal does.
const Request CHANGE_OF_HOUR{"ChangeOfHour",
                             [](Outage& test) {
                                 test.launch();
                                 test.shop.advanceTo("10:59:50");
                                 test.shop.core().playlistPending.reset();
                             },
                             [](Outage& test) { test.shop.clock.advance(1s); }};
const Request FIRST_START{"FirstStart", [](Outage& test) { test.shop.logIn(); },
                          [](Outage& test) { test.shop.showPlayer(); }};

/// In seconds; the transport gives up on a silent answer after 30.
const QList<int> WAITS{1, 6, 8, 12, 20};
const QList<int> WAITS_PAST_THE_DEADLINE{40, 75};

QList<std::tuple<Request, int>> slowRequests() {
    QList<std::tuple<Request, int>> cases;
    for (const Request& request : {CHANGE_OF_PLAY_MODE, CHANGE_OF_HOUR, FIRST_START}) {
        for (const int wait : WAITS)
            cases.append({request, wait});
    }
    for (const Request& request : {CHANGE_OF_PLAY_MODE, FIRST_START}) {
        for (const int wait : WAITS_PAST_THE_DEADLINE)
            cases.append({request, wait});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Each, SlowPlaylist, testing::ValuesIn(slowRequests()), [](const auto& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param)) + "s";
});

TEST_F(Outage, TracksThatStallBeforeASlowPlaylistCountTowardsTheSilenceThatACoverBreaks) {
    launch();
    shop.clock.advance(10s);
    shop.clock.setPatience(200ms);
    shop.service.stall("getPlaylist");
    shop.core().playlistActual.reset();
    shop.clock.advance(1s);
    ASSERT_EQ(shop.core().playlistRequest(), PlaylistRequest::OnItsWay);

    // The last two tracks of the queue send nothing.
    const QString track = shop.service.serve("medias/stalling.mp3", silentMp3(3min));
    shop.service.stallPath("medias/stalling.mp3");
    const auto stalling = std::make_shared<QueueItem>(QueueItem{.label = "stalling", .source = track, .type = "mp3"});
    shop.player().queueAddEnd({stalling, stalling});
    shop.player().next();
    EXPECT_LE(longestSilenceWithin(40s), 20s);
    EXPECT_TRUE(playsWithin(1s, "file:"));
    EXPECT_FALSE(isFallbackOn());
}

// The hour's playlist is held and spent, as at the end of an hour: the request that renews it hangs, and the silence
// that the stalled tracks began goes on counting towards the cover's bound.
TEST_F(Outage, TracksThatStallAtTheEndOfAHeldPlaylistCountTowardsTheSilenceThatACoverBreaks) {
    launch();
    shop.clock.advance(10s);
    shop.clock.setPatience(200ms);
    shop.service.stall("getPlaylist");
    ASSERT_NE(shop.core().playlistActual, nullptr);
    ASSERT_EQ(shop.core().playlistRequest(), PlaylistRequest::None);

    const QString track = shop.service.serve("medias/stalling.mp3", silentMp3(3min));
    shop.service.stallPath("medias/stalling.mp3");
    const auto stalling = std::make_shared<QueueItem>(QueueItem{.label = "stalling", .source = track, .type = "mp3"});
    shop.player().queueClear();
    shop.player().queueAddEnd({stalling, stalling});
    shop.player().next();
    EXPECT_LE(longestSilenceWithin(40s), 20s);
    EXPECT_TRUE(playsWithin(1s, "file:"));
    EXPECT_FALSE(isFallbackOn());
}

// As at the end of an hour in which the web server stops sending: the last track stalls, the spent playlist is asked
// for again and its tracks stall in turn, and a fixed message from the same server comes to wait meanwhile. Fallback
// music follows the fourth stalled load at once, and the message it.
TEST_F(Outage, TracksThatStallAtTheEndOfTheHourBringFallbackMusicBeforeTheMessageThatWaits) {
    launch();
    shop.clock.advance(10s);
    // Each stalled file holds the clock this long, once; the playlist asked for again must come within it.
    shop.clock.setPatience(2s);
    shop.service.stallPath("medias/");
    shop.player().queueClear();
    shop.player().queueAddEnd({std::make_shared<QueueItem>(QueueItem{
        .label = "last", .source = shop.settings.urlWeb + "medias/mp3/last.mp3", .type = QueueItem::TYPE_MP3})});
    int loads = 0;
    const Subscription counting = shop.core().listen(RadioEvents::PLAYER_LOAD_SOUND, [&] {
        if (++loads == 4)
            shop.player().queueUrgentAddEnd(
                {std::make_shared<QueueItem>(QueueItem{.label = "message",
                                                       .source = shop.settings.urlWeb + "medias/messages/m.mp3",
                                                       .type = QueueItem::TYPE_MESSAGE})});
    });
    shop.player().next();

    // Four loads of 4.1 s, the first begun as the track before faded out.
    EXPECT_LE(longestSilenceWithin(30s), 16s);
    EXPECT_TRUE(isFallbackOn());
    EXPECT_TRUE(isFallbackEntry(*shop.player().currentQueueItem()));
    EXPECT_EQ(shop.player().listQueueUrgent().items().first()->label, "message");
}

TEST_F(Outage, AnHourWhosePlaylistIsRefusedBeginsWithFallbackMusic) {
    launch();
    shop.clock.advance(10s);
    shop.service.refuse("getPlaylist");
    shop.core().playlistPending.reset();
    shop.advanceTo("10:59");
    EXPECT_LE(longestSilenceWithin(15min), 5s);
    ASSERT_TRUE(isFallbackOn());
    shop.takeAlerts();

    shop.service.restoreAll();
    EXPECT_TRUE(playsWithin(3min, "http:"));
    EXPECT_EQ(shop.core().playlistActual->hour, 11);
    EXPECT_FALSE(isFallbackOn());
}

TEST_F(Outage, WithoutFallbackMusicTheHoursMusicStillReturns) {
    chooseNoFolder();
    cutMidPlaylist();
    shop.clock.advance(10min);
    ASSERT_TRUE(shop.player().isIdle());
    expectTheHoursMusicOnceTheServiceIsBack(65s);
}

TEST_F(Outage, ABrokenLastFileDoesNotEndTheRotation) {
    shop.service.goAway();
    writeFile(folder + "A/broken.mp3", "<html>Not found</html>");
    launch();
    shop.clock.advance(10s);
    ASSERT_TRUE(shop.player().isIdle());

    writeFile(folder + "A/sound.mp3", silentMp3(10s));
    for (int turn = 0; turn < 6; ++turn) {
        EXPECT_TRUE(playsWithin(65s, "file:"));
        shop.clock.advance(10s);
    }

    QFile::remove(folder + "A/sound.mp3");
    shop.clock.advance(3min);
    expectTheHoursMusicOnceTheServiceIsBack(65s);
}

TEST_F(Outage, AStartWithoutTheServicePlaysWhatWasMirrored) {
    launch();
    shop.clock.advance(10s);
    shop.restart();
    shop.service.goAway();
    launch();
    EXPECT_TRUE(playsWithin(3s, "file:"));
    shop.clock.advance(10min);
    expectTheHoursMusicOnceTheServiceIsBack(3min);
}

TEST_F(Outage, AStartWithNeitherLooksForTheServiceOnceAMinute) {
    shop.service.goAway();
    launch();
    shop.clock.advance(10min + 1s);
    EXPECT_THAT(shop.logged("secoursModeReload"), SizeIs(10));
    EXPECT_THAT(shop.logged("NetConnection.Call.Failed"), SizeIs(1 + 10));
    expectTheHoursMusicOnceTheServiceIsBack(65s);
}

TEST_F(Outage, APauseIsNotASilenceToBreak) {
    cutMidPlaylist();
    ASSERT_TRUE(playsWithin(3s, "file:"));
    shop.player().pause();
    shop.clock.advance(5min);
    EXPECT_THAT(shop.card().playing(), IsEmpty());
    EXPECT_THAT(shop.logged("secoursModeReload"), IsEmpty());
}

} // namespace
} // namespace tessarune::test
