/*
 * Runs the music finder from its empty state: searching by text, style or filter, adding tracks to
 * a playlist and blacklisting them. SetUp() opens the finder for each test. Searches are checked
 * through the latest findMP3 request and the number of calls, rows through what they show, and a
 * relaunch tells what was stored from what the screen merely held.
 */
#include "MusicScreens.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"

namespace tessarune::test {
namespace {

struct Finder : MusicScreens {
    void SetUp() override {
        openHome();
        openFinder();
    }
    Value request() const { return shop.lastRequest("findMP3"); }
    int results() { return trackCount("PopFindMP3"); }
    static Target inDecade(int decade, const Target& part) { return part.in(QString("decade%1").arg(decade)); }
};

TEST_F(Finder, ASearchNeedsATextOrAStyle) {
    EXPECT_EQ(screen().property("lst_styles", "count"), 22);
    portray("PopFindMP3-empty");
    // cb_hit goes on and off again; without a text or a style, each of the two taps is refused
    // like the search itself.
    for (const char* control : {"bp_find", "cb_hit", "cb_hit"}) {
        screen().tap(control);
        answer("recherche_alerte_filtres");
    }
    EXPECT_EQ(callCount("findMP3"), 0);

    // Typed but not submitted. Choosing a style drops the text, so the request carries an empty
    // find.
    screen().fill("ti_find", "forgotten");
    tapStyle("Rythme & blues");
    const CCConfig& account = *core().cconfig;
    EXPECT_EQ(request(), Value(Record{{"find", ""},
                                      {"style", "rythme & blues"},
                                      {"tempo", ""},
                                      {"langues", ""},
                                      {"sexe", ""},
                                      {"hit", ""},
                                      {"years", ""},
                                      {"sensible_en", true},
                                      {"duree1", ""},
                                      {"duree2", ""},
                                      {"clientid", account.clientid},
                                      {"activity", account.activity},
                                      {"ccc_id", account.id}}));

    // Read before the search, which replaces the rows. The line break submits the text, and this
    // time the style is left out of the request.
    const QString title = titleOf(1);
    screen().fill("ti_find", title + '\n');
    EXPECT_EQ(request()["style"], "");
    EXPECT_EQ(titleOf(0), title);
    EXPECT_TRUE(screen().shows("highlight"));

    // This tap takes the style off instead of choosing it: the rows go, and the count stays at the
    // two searches made so far.
    tapStyle("Rythme & blues");
    EXPECT_FALSE(screen().shows("highlight"));
    EXPECT_EQ(results(), 0);
    EXPECT_EQ(callCount("findMP3"), 2);

    // A search that is let through comes first, so that the refused one has rows to clear.
    screen().tap("bp_find");
    shop.service.refuse("findMP3");
    screen().tap("bp_find");
    screen().tap("alert_ok");
    EXPECT_EQ(results(), 0);
    EXPECT_EQ(screen().text("notice"), qtTrId("recherche_hint"));
}

TEST_F(Finder, NamesTheRuziziThatItFillsAndEachTrackThatGoesIn) {
    EXPECT_FALSE(screen().shows("grp_filling"));
    tapStyle("Jazz");
    const QString title = titleOf(0);
    screen().tap(named("bp_add_ruzizi").in(track(0)));
    screen().tap(rowWith("Idées à écouter").in("PopRuziziSelect"));
    screen().tap("bp_save");
    EXPECT_EQ(screen().text("lbl_filling"), "“" + title + "” is in “Idées à écouter”");
    portray("PopFindMP3-added");

    // The added track is named for a while; after 3 seconds the text returns to the playlist being
    // filled.
    shop.clock.advance(3s);
    EXPECT_EQ(screen().text("lbl_filling"), "Adding to “Idées à écouter”");
    // A refused addition tells of nothing.
    shop.service.refuse("ruZiziAddMedia");
    screen().tap(named("bp_add_ruzizi").in(track(1)));
    screen().tap(rowWith("Coups de cœur").in("PopRuziziSelect"));
    screen().tap("bp_save");
    screen().tap("alert_ok");
    // Coups de cœur was picked, but nothing went in, so the earlier playlist is still the one
    // named.
    EXPECT_EQ(screen().text("lbl_filling"), "Adding to “Idées à écouter”");
}

TEST_F(Finder, EveryFilterSearchesAgain) {
    tapStyle("Disco");
    for (const char* box : {"cb_tempo_middle", "cb_tempo_up", "cb_sexe_feminin", "cb_sexe_masculin"})
        screen().tap(box);
    screen().tap(inDecade(1990, "marker"));
    // The second tap takes the whole decade off again, so the request holds no year of the
    // nineties.
    screen().tap(inDecade(1990, "marker"));
    screen().tap(inDecade(1970, "marker"));
    // The marker chose all ten years; taking off 1970 to 1977 leaves 1978 and 1979.
    for (int year = 1970; year < 1978; ++year)
        screen().tap(withText(QString::number(year)).in("years"));
    screen().tap(inDecade(2020, "marker"));
    screen().tap(withText("English").in("lst_langues"));
    screen().tap(withText("French").in("lst_langues"));
    screen().choose("cbb_duree2", "58");
    // 1 for the style, 4 for the boxes, 4 for the markers, 8 for the years, 2 for the languages
    // and 1 for the duration.
    EXPECT_EQ(callCount("findMP3"), 20);
    portray("PopFindMP3-filters");

    screen().tap("cb_tempo_down");
    screen().tap("cb_hit");
    screen().choose("cbb_duree1", "02");
    // Tempo and sexe come in a fixed order, not that of the taps, and the duration chosen as 02
    // goes out as the number 2.
    const Record wanted{{"tempo", ValueList{"downtempo", "uptempo", "midtempo"}},
                        {"langues", ValueList{"anglais", "francais"}},
                        {"sexe", ValueList{"homme", "femme"}},
                        {"hit", "hit"},
                        {"years", "1978,1979,2020,2021,2022,2023,2024,2025,2026"},
                        {"duree1", 2},
                        {"duree2", 58}};
    for (const Member& filter : wanted.members())
        EXPECT_EQ(request()[filter.key], filter.value) << filter.key.toStdString();
}

TEST_F(Finder, ATrackIsBlacklistedAndTakenOffAgain) {
    tapStyle("Pop");
    screen().tap(track(1));
    screen().tap("ico_play");
    EXPECT_EQ(shop.nextHeard().label, titleOf(1));
    // A cleared box means blacklisted; the second tap below undoes it.
    screen().tap(named("cb").in(track(3)));
    portray("PopFindMP3");
    screen().tap(named("cb").in(track(3)));

    const QString title = titleOf(14);
    screen().tap(track(14));
    // Blacklisting a track must not move its row, so its place is kept for comparison.
    const QPointF place = screen().item(track(14)).mapToScene({});
    screen().tap(named("cb").in(track(14)));
    // If no such row is found, the style list stands in for it, so that the check fails on the
    // position instead of reading a null pointer.
    EXPECT_EQ(screen().items(track(14)).value(0, &screen().item("lst_styles"))->mapToScene({}), place);
    // The rows that were built for it now show other tracks.
    for (const int index : {14, 0, 1, 2, 3, 4, 5, 6})
        EXPECT_EQ(screen().property(named("cb").in(track(index).in("lst")), "checked"), index != 14) << index;

    relaunch();
    openFinder();
    screen().fill("ti_find", title + '\n');
    EXPECT_FALSE(screen().property(named("cb").in(rowWith(title)), "checked").toBool());
    screen().tap("bp_blacklist");
    // Four tracks were on the list before this one.
    EXPECT_EQ(trackCount("PopBlacklist"), 5);
    const Target listed = rowWith(title).in("PopBlacklist");
    screen().tap(listed);
    screen().tap(named("bp_play").in(listed));
    EXPECT_EQ(shop.nextHeard().label, title);
    portray("PopBlacklist");
    screen().tap(named("bp_del").in(listed));
    EXPECT_EQ(trackCount("PopBlacklist"), 4);
    // The finder is still open under the blacklist, and its box follows the removal without a new
    // search by the test.
    EXPECT_TRUE(screen().property(named("cb").in(rowWith(title).in("PopFindMP3")), "checked").toBool());

    relaunch();
    EXPECT_EQ(core().cconfig->blacklistList.size(), 4);
}

TEST_F(Finder, TheSearchAfterABlacklistChangeIsQuiet) {
    for (const bool filtered : {false, true}) {
        screen().fill("ti_find", "a\n");
        if (filtered)
            screen().tap("cb_tempo_up");
        screen().fill("ti_find", "");
        shop.service.forgetReceived();
        // Blacklisting can start a search by itself. With the text gone and no filter there is
        // nothing to look for: no call and no rows, but no alert either, unlike when the owner
        // asks for a search. With the tempo box on, one call goes out and rows come back.
        screen().tap(named("cb").in(track(0)));
        EXPECT_FALSE(screen().shows("alert"));
        EXPECT_EQ(callCount("findMP3"), filtered ? 1 : 0);
        EXPECT_EQ(results() > 0, filtered);
    }
}

TEST_F(Finder, RowsFollowTheRightsAndBearWithBareTracks) {
    // Without these two rights, the control that adds a track to a playlist and bp_amb_from_media
    // must both stay away.
    core().adminParams->set(AdminParamsItem::mode_basic_ruzizi_en, false);
    core().adminParams->set(AdminParamsItem::mode_basic_amb_en, false);
    const Record bare{{"MED_ID", 1}, {"MED_LABEL", "<b>untitled</b>"}};
    const Record wordy{{"MED_ID", 2},
                       {"MED_LABEL", QString("Long title ").repeated(20)},
                       {"MED_ARTIST", QString("Long name ").repeated(20)},
                       {"MED_STYLE", ";variété française;rythme & blues;"},
                       {"MED_DURATION", 3723},
                       {"MED_YEAR", 1984},
                       {"MED_MD5", "unknown"}};
    for (const char* method : {"findMP3", "findMP3Blacklist"})
        shop.service.answer(method, Record{{"code", "OK"}, {"result", ValueList{bare, wordy}}});
    tapStyle("Blues");
    // The title appears with its tags, so it is shown as plain text and not as markup; the absent
    // duration reads 0:00.
    EXPECT_EQ(screen().texts(track(0)), (QStringList{"<b>untitled</b>", "0", "0:00"}));
    EXPECT_EQ(screen().text(named("lbl_style").in(track(1))), "variété françaiserythme & blues");
    EXPECT_FALSE(screen().shows(named("bp_add_ruzizi").in("PopFindMP3")));
    EXPECT_FALSE(screen().shows("bp_amb_from_media"));
    portray("PopFindMP3-bare");
}

} // namespace
} // namespace tessarune::test
