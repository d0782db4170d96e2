/*
 * Puts a player before a scripted service and a clock moved by hand, and follows an hour's
 * playlist from the request to the queue. The service's answers are set first, since the login or
 * the music sets off the request. An answer becomes the current playlist, waits as the pending one
 * or is dropped, which the tests read from `playlistActual`, `playlistPending` and the calls
 * received. The later tests make requests or tracks fail and measure when the player asks again.
 */
#include "Offsets.h"

#include "controllers/core/PlaylistScheduler.h"
#include "models/ServerPlaylistItem.h"
#include "support/Mp3Files.h"

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

Record entry(int id, const char* type, int duration, const QString& url = {}) {
    return {{"id", id}, {"type", type}, {"MED_DURATION", QString::number(duration)}, {"url", url}};
}

// `more` lands beside `code` and `playlist` in the same answer. A later call replaces the answer
// set before, which the ambiance test relies on.
void answerPlaylist(Shop& shop, const ValueList& entries, const Record& more = {}) {
    shop.service.answer("getPlaylist", demo::joined({{"code", "OK"}, {"playlist", entries}}, more));
}

TEST(Playlist, BothRequestsCarryTheExclusionsAndThePageOfARuZizi) {
    // One minute past 23:00, the hour to prefetch falls on the next day, so the second request
    // must carry 2026-03-03 together with hour 0.
    Shop shop({.start = "2026-03-02 23:01:00"});
    const QString longTrack = shop.service.serve("long.mp3", silentMp3(20min));
    answerPlaylist(
        shop, {entry(11, "mp3", 1200, longTrack), entry(12, "pub", 30, longTrack), entry(13, "mp3", 1200, longTrack)},
        {{"play_sous_type", "RUZIZI"}, {"page_ruzizi", "2"}});
    shop.start();
    shop.core().airLogMedias({7});
    shop.playMusic();

    EXPECT_EQ(wireForm(shop.lastRequest("getPlaylist")), wireForm(Record{{"date", "2026-03-02"},
                                                                         {"hour", 23},
                                                                         {"ccc_id", 101},
                                                                         {"force_model_id", 0},
                                                                         {"force_basic_id", 0},
                                                                         {"force_basic_type", "suggestion"},
                                                                         {"page_ruzizi", 0},
                                                                         {"is_current_hour", 1},
                                                                         {"player_mins", 1},
                                                                         {"activity", "deco"},
                                                                         {"exclusion_med_ids", ValueList{7}},
                                                                         {"wanted_duration", 3600}}));

    const Offsets offsets(shop);
    shop.advanceTo(Offsets::at(23, offsets.prefetch - 1));
    EXPECT_THAT(shop.service.calls("getPlaylist"), SizeIs(1));
    shop.clock.advance(1s);
    // The exclusions run from the newest to the oldest: 13 and 11 from the answer, then 7 from
    // before. Entry 12 is of type `pub` and stays out. The page is the 2 that the answer gave; the
    // first request had 0.
    EXPECT_EQ(wireForm(shop.lastRequest("getPlaylist")), wireForm(Record{{"date", "2026-03-03"},
                                                                         {"hour", 0},
                                                                         {"is_current_hour", 0},
                                                                         {"activity", "deco"},
                                                                         {"exclusion_med_ids", ValueList{13, 11, 7}},
                                                                         {"ccc_id", 101},
                                                                         {"page_ruzizi", 2}}));
    EXPECT_EQ(shop.core().playlistActual->hour, 23);
    EXPECT_EQ(shop.core().playlistPending->hour, 0);
}

TEST(Playlist, TheHoursPlaylistIsQueuedAgainPromotedOrAskedFor) {
    // Hours of the playlists held when the hour's playlist is called for; 0 for none. `wanted` is the duration asked
    // for, 0 when nothing is asked.
    struct Case {
        QTime time;
        int actual, pending, wanted;
    };
    // With nothing held, the duration is the minutes left plus one, in seconds: 15 * 60 + 60 = 960
    // at 10:45, and 60 * 60 + 60 = 3660 at 10:00:30, where the half minute does not count. With
    // only an outdated 9 held, or a pending 11 beside it, a flat 3600 is asked. A playlist of 10,
    // current or pending, makes a request needless.
    const Case cases[] = {{{10, 45}, 0, 0, 960},  {{10, 0, 30}, 0, 0, 3660}, {{10, 45}, 10, 11, 0},
                          {{10, 45}, 9, 0, 3600}, {{10, 45}, 9, 10, 0},      {{10, 45}, 9, 11, 3600}};
    // The first record gives the hour, the second the entries. As hour 0 stands for no playlist,
    // midnight cannot be used as a case.
    const auto playlistOf = [](int hour) {
        return hour == 0 ? nullptr
                         : std::make_shared<ServerPlaylistItem>(
                               Record{{"hour", hour}},
                               Record{{"playlist", ValueList{entry(1, "mp3", 60), entry(2, "mp3", 60)}}});
    };
    Shop shop;
    shop.logIn();
    RadioCore& core = shop.core();
    Boxplay& player = shop.player();
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        shop.clock.jumpTo(QDateTime(QDate(2026, 3, 2), c.time));
        core.playlistActual = playlistOf(c.actual);
        core.playlistPending = playlistOf(c.pending);
        // A promotion clears `playlistPending`, so the former pointer is kept to recognise a
        // pending playlist that was left alone.
        const auto pending = core.playlistPending;
        player.queueClear();
        // An entry already waiting shows that the hour's two tracks go behind it: 1 + 2 = 3, with
        // `held` still first.
        player.queueAddEnd({std::make_shared<QueueItem>(QueueItem{.label = "held"})});
        const qsizetype calls = shop.service.calls("getPlaylist").size();
        Recorded started(core, RadioEvents::PLAYLIST_STARTED);

        core.getPlaylist();

        EXPECT_EQ(core.playlistRequest() == PlaylistRequest::OnItsWay, c.wanted != 0);
        if (c.wanted == 0) {
            EXPECT_EQ(started.count(), 1);
            EXPECT_EQ(core.playlistActual->hour, c.time.hour());
            EXPECT_EQ(core.playlistPending, c.pending == c.time.hour() ? nullptr : pending);
            EXPECT_THAT(player.listQueueItems().items(), SizeIs(3));
            EXPECT_EQ(player.listQueueItems().at(0)->label, "held");
        } else {
            EXPECT_EQ(started.count(), 0);
            EXPECT_THAT(player.listQueueItems().items(), SizeIs(1));
        }
        shop.settle();
        EXPECT_THAT(shop.service.calls("getPlaylist"), SizeIs(calls + (c.wanted != 0 ? 1 : 0)));
        if (c.wanted != 0) {
            EXPECT_EQ(shop.lastRequest("getPlaylist")["wanted_duration"], c.wanted);
        }
    }
}

TEST(Playlist, AnAnswerIsFiledByItsHour) {
    // Hours, at twenty past ten; 0 for no playlist.
    struct Case {
        int actual, pending, answer;
        enum { Actual, Pending, Dropped } becomes;
    };
    // With nothing held, any answer is taken, even that of 11. An outdated 9 gives way to 10. Once
    // 10 is current, another 10 is dropped, while 11 waits as pending and replaces an 11 already
    // there. An answer for 12 is dropped when 10 and 11 are held, and so is a late one for 9 when
    // 9 and 10 are.
    const Case cases[] = {{0, 0, 11, Case::Actual},   {9, 0, 10, Case::Actual},    {10, 0, 10, Case::Dropped},
                          {10, 0, 11, Case::Pending}, {10, 11, 11, Case::Pending}, {10, 11, 12, Case::Dropped},
                          {9, 10, 9, Case::Dropped}};
    const auto playlistOf = [](int hour) {
        return hour == 0 ? nullptr : std::make_shared<ServerPlaylistItem>(Record{{"hour", hour}}, Record());
    };
    Shop shop;
    shop.logIn();
    RadioCore& core = shop.core();
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Recorded started(core, RadioEvents::PLAYLIST_STARTED);
        core.playlistActual = playlistOf(c.actual);
        core.playlistPending = playlistOf(c.pending);
        const auto answer = playlistOf(c.answer);
        // The event is raised without a request and the result is read without settling, so the
        // filing has to happen within the dispatch.
        core.dispatch(RadioEvents::GET_PLAYLIST_PENDING_RESULT, answer);

        EXPECT_EQ(core.playlistActual == answer, c.becomes == Case::Actual);
        EXPECT_EQ(started.count(), c.becomes == Case::Actual ? 1 : 0);
        EXPECT_EQ(core.playlistPending == answer, c.becomes == Case::Pending);
        EXPECT_EQ(core.playlistRequest(), PlaylistRequest::None);
    }
}

TEST(Playlist, AnAnswerOfTheWrongShapeStillPlaysWhatItCan) {
    Shop shop;
    const QString track = shop.service.serve("track.mp3", silentMp3(3min));
    answerPlaylist(shop, {7, "x", Value(), entry(21, "mp3", 180, track)},
                   {{"fix", "nonsense"},
                    {"picnum", "x"},
                    {"page_ruzizi", ValueList{}},
                    {"need_reset_exclusion", Record{}},
                    {"played_name", 5}});
    shop.logIn();
    shop.showPlayer();

    EXPECT_TRUE(shop.clock.advanceUntil([&] { return !shop.heard.isEmpty() && shop.heard.last().source == track; }));
    shop.clock.advance(1s);
    EXPECT_TRUE(shop.player().isPlaying());
    EXPECT_EQ(shop.core().playlistActual->total_duration, 180);
    // `Each` also holds for an empty list; the second matcher is what proves that the track was
    // logged.
    EXPECT_THAT(shop.core().airGetLogMedias(500), testing::AllOf(testing::Each(21), testing::Not(IsEmpty())));
    EXPECT_FALSE(shop.core().isSecoursMode);
}

TEST(Playlist, TheServiceMayShortenTheExclusions) {
    Shop shop;
    ValueList entries;
    for (int id = 1; id <= 60; ++id)
        entries.append(entry(id, "mp3", 60));
    answerPlaylist(shop, entries, {{"need_reset_exclusion", "1"}});
    shop.logIn();
    shop.core().getPlaylist();
    shop.settle();

    const QList<int> kept = shop.core().airGetLogMedias(500);
    // The newest comes first, so the oldest 15 are gone: 60 down to 16 makes 45. The extra
    // parentheses keep the commas in the braces from splitting the macro's argument.
    EXPECT_THAT((QList{int(kept.size()), kept.first(), kept.last()}), ElementsAre(45, 60, 16));
}

TEST(Playlist, AShortAmbianceIsToldOnlyForTheCurrentHour) {
    Shop shop({.start = "2026-03-02 10:58:00"});
    const auto answerAmbiance = [&](const char* name) {
        answerPlaylist(shop, {entry(1, "mp3", 170, shop.service.serve("a.mp3", silentMp3(170s)))},
                       {{"play_type", "BASIC_AMBIANCE"}, {"played_name", name}, {"amb_null_msg", "jazz"}});
    };
    answerAmbiance("Calm");
    shop.playMusic();
    ASSERT_TRUE(shop.clock.advanceUntil([&] { return shop.core().playlistPending != nullptr; }));
    // The current and the pending hour were both answered with this ambiance, yet one alert is
    // waiting. It shows `amb_null_msg` in capitals.
    EXPECT_THAT(shop.takeAlerts(),
                ElementsAre("Calm" + qtTrId("ambiance_info1") + " JAZZ " + qtTrId("ambiance_info2")));

    // With the pending place empty, the next hour is asked for again within 70 s. That answer
    // still names `Calm`, so the empty alert list at the end covers it as well as the restart.
    shop.core().playlistPending.reset();
    ASSERT_TRUE(shop.clock.advanceUntil([&] { return shop.core().playlistPending != nullptr; }, 70s));
    answerAmbiance("Pas de programme à jouer");
    shop.core().restartCurrentPlaylist(false);
    shop.settle();
    EXPECT_THAT(shop.takeAlerts(), IsEmpty());
}

TEST(Playlist, AQueueThatRunsDryAsksForTheNextPage) {
    Shop shop({.start = "2026-03-02 10:00:59"});
    // The entry claims 61 s but its file lasts 5 s, so the queue empties early. Page 3 can only
    // appear in a request made after this answer.
    answerPlaylist(shop, {entry(1, "mp3", 61, shop.service.serve("a.mp3", silentMp3(5s)))}, {{"page_ruzizi", 3}});
    shop.playMusic();
    shop.nextHeard(10s);
    EXPECT_EQ(shop.lastRequest("getPlaylist")["page_ruzizi"], 3);
}

TEST(Playlist, AnHourWhoseLastTracksFailedToLoadIsAskedForAgain) {
    Shop shop;
    const QString track = shop.service.serve("a.mp3", silentMp3(5s));
    answerPlaylist(shop, {entry(1, "mp3", 61, track), entry(2, "mp3", 61, track)});
    shop.service.failPath("a.mp3", 503);
    const auto requestsOfTheHour = [&shop] {
        // Requests for the coming hour carry 0 here and stay out of the count.
        return std::ranges::count_if(shop.service.calls("getPlaylist"), [](const demo::RemoteCall& call) {
            return call.arguments[0]["is_current_hour"] == 1;
        });
    };
    shop.logIn();
    shop.showPlayer();
    // No track's end asks for more, so the spent playlist is asked for again at the next second; its two tracks fail
    // too, and the fourth failure starts fallback music.
    shop.clock.advance(6s);
    EXPECT_EQ(requestsOfTheHour(), 2);
    EXPECT_TRUE(shop.core().isSecoursMode);

    shop.service.restorePath("a.mp3");
    EXPECT_TRUE(shop.clock.advanceUntil(
        [&] {
            return std::ranges::any_of(shop.card().playing(),
                                       [&](const auto& sound) { return sound.address == track; });
        },
        2min));
}

TEST(Playlist, ALostRequestIsMadeAgainAMinuteLaterHoweverManyCallsFailMeanwhile) {
    for (const auto lose : {&DemoService::cut, &DemoService::answerNotAmf}) {
        Shop shop;
        shop.logIn();
        shop.showPlayer();
        (shop.service.*lose)("");
        // The first request is lost at the start. After 50 + 9 = 59 s it must not have been
        // repeated, and at 63 s it must have been. The log call is lost at 50 s: if that failure
        // restarted the minute, the repeat would only come at 110 s.
        shop.clock.advance(50s);
        shop.core().logMQTT("also lost", "info");
        shop.clock.advance(9s);
        EXPECT_THAT(shop.service.calls("getPlaylist"), SizeIs(1));

        // Fallback music plays meanwhile, and the hour's tracks follow its entry.
        shop.service.restoreAll();
        shop.clock.advance(4s);
        const QList<demo::RemoteCall> calls = shop.service.calls("getPlaylist");
        ASSERT_THAT(calls, SizeIs(testing::Ge(2)));
        EXPECT_EQ(calls[1].arguments[0]["is_current_hour"], 1);
        EXPECT_TRUE(shop.core().playlistActual);
    }
}

TEST(Playlist, ARefusedPrefetchIsMadeAgainEachMinuteUntilTheServiceAgrees) {
    Shop shop({.start = "2026-03-02 10:01:00"});
    shop.playMusic();
    shop.service.refuse("getPlaylist");
    shop.advanceTo(Offsets::at(10, Offsets(shop).prefetch));
    // One call was the current hour's. The refused one is made at the prefetch offset, then one
    // and two minutes later, so 3 fall within 2 min 10 s.
    shop.clock.advance(2min + 10s);
    EXPECT_THAT(shop.service.calls("getPlaylist"), SizeIs(1 + 3));
    EXPECT_THAT(shop.takeAlerts(), SizeIs(1)) << "the same alert is not stacked";

    shop.service.restoreAll();
    // The next repeat is due three minutes after the first refusal, and 2 min 10 s + 61 s passes
    // that point.
    shop.clock.advance(61s);
    ASSERT_TRUE(shop.core().playlistPending);
    EXPECT_EQ(shop.core().playlistPending->hour, 11);
}

TEST(Playlist, ARunningPrefetchHoldsOtherRequestsUpForOneMinuteOnly) {
    Shop shop({.start = "2026-03-02 10:01:00"});
    // Fallback music would end with the first answer of the service, and the wait with it.
    shop.service.setAccount({{"CCC_SECOURS", ""}});
    shop.playMusic();
    shop.service.refuse("getPlaylist");
    shop.advanceTo(Offsets::at(10, Offsets(shop).prefetch));
    shop.service.restoreAll();
    shop.service.forgetReceived();

    shop.core().playGenreId(203);
    shop.clock.advance(59s);
    EXPECT_THAT(shop.service.calls("getPlaylist"), IsEmpty());

    // Setting the clock back does not lengthen that minute.
    shop.clock.jumpTo(shop.clock.now().addDays(-1));
    // 59 + 2 = 61 s have run although the date is now a day earlier, so the wait has to follow
    // elapsed time and not the date.
    shop.clock.advance(2s);
    shop.core().playGenreId(203);
    shop.settle();
    EXPECT_EQ(shop.core().playlistActual->played_id, 203);
}

} // namespace
} // namespace tessarune::test
