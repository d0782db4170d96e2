/*
 * Asks the service for playlists and checks which entries come back and how long they last. A test
 * stores a choice with play() and later playlist() calls follow it, or it names the source in the
 * request with a force_ field. Edits stay in force for the rest of a test, so the order of edits
 * and requests matters.
 */
#include "demo/ServiceTest.h"

namespace tessarune::demo {
namespace {

using namespace testing;

class Playlists : public ServiceTest {
protected:
    // Adds up MED_DURATION, which is in seconds, so 3600 means a full hour.
    static int seconds(const Record& answer) {
        int total = 0;
        for (const QString& duration : column(answer["playlist"], "MED_DURATION"))
            total += duration.toInt();
        return total;
    }

    Value radioId(const char* name) const { return service.database().radios.first({{"RAD_NAME", name}})["RAD_ID"]; }
    Value gridId(const char* label) const {
        return service.database().grids.first({{"MODGRP_LABEL", label}})["MODGRP_ID"];
    }
};

TEST_F(Playlists, EverySourceOfTheDemoShopFillsTheHour) {
    const Database db = service.database();
    for (const Record& radio : db.radios.rows()) {
        play(radio["RAD_TYPE"] == "radio_client" ? "BASIC_RUZIZI" : "BASIC_SUGGESTION", radio["RAD_ID"]);
        const Record answer = playlist();
        EXPECT_EQ(answer["played_name"], radio["RAD_NAME"]);
        // The comparison works in both directions: the one named radio must fall short of an hour,
        // and each of the others must fill it.
        EXPECT_EQ(seconds(answer) >= 3600, radio["RAD_NAME"] != "Idées à écouter") << PrintToString(radio);
    }
    for (const Record& ambiance : db.ambiances.rows()) {
        play("BASIC_AMBIANCE", ambiance["AMB_ID"]);
        const Record answer = playlist();
        EXPECT_GE(seconds(answer), 3600);
        EXPECT_EQ(answer["amb_null_msg"], "");
    }
    for (const Record& grid : db.grids.where({{"MODGRP_CLIENTID", DemoShop::CLIENT_ID}})) {
        // Sixty seconds are enough to show that no hour of the grid is silent.
        for (int hour = 0; hour < 24; ++hour)
            EXPECT_GT(
                seconds(playlist({{"force_model_id", grid["MODGRP_ID"]}, {"hour", hour}, {"wanted_duration", 60}})), 0);
    }
}

TEST_F(Playlists, ExcludedTracksComeLastAndBlacklistedOnesNever) {
    service.musicOnly();
    // Five minutes leave enough of the genre unheard for the second request to avoid the first
    // tracks entirely.
    const Record jazz{{"force_basic_id", 203}, {"force_basic_type", "genre"}, {"wanted_duration", 300}};
    const Record first = playlist(jazz);
    const QStringList heard = column(first["playlist"], "id");
    EXPECT_EQ(first["play_type"], "BASIC_GENRE");

    const Record second = playlist(joined(jazz, {{"exclusion_med_ids", listOf(heard)}}));
    EXPECT_THAT(column(second["playlist"], "id"), Each(Not(AnyOfArray(heard))));
    EXPECT_EQ(second["need_reset_exclusion"], "0");

    ok("updateBlacklist", Record{{"id", 0}, {"clientid", DemoShop::CLIENT_ID}, {"med_id", heard[0].toInt()}});
    // The full hour is asked without exclusion_med_ids. Both tracks were heard before, but
    // heard[0] is now blacklisted: it must be missing while heard[1] returns, so the blacklist
    // alone makes the difference.
    const Record hour = playlist(joined(jazz, {{"wanted_duration", 3600}}));
    EXPECT_THAT(column(hour["playlist"], "id"), AllOf(Not(Contains(heard[0])), Contains(heard[1])));
    EXPECT_EQ(hour["need_reset_exclusion"], "1");
}

TEST_F(Playlists, AGridPlaysTheElementOfTheHourAndGivesWayToADatedGrid) {
    const Value grid =
        ok("saveCCModelGroup", Record{{"id", 0}, {"clientid", DemoShop::CLIENT_ID}, {"label", "Essai"}})["last_id"];
    const Value element =
        ok("addGridElements", Record{{"modgrp_id", grid}, {"elements", ValueList{Record{{"rad_id", 203}}}}})["ret"]
            .toList()[0];
    // The value holds one digit per hour, and the 1 stands at index 10, so the element plays from
    // 10 to 11. CCM_D2 is Monday, because days count from Sunday as 1 here.
    const Record monday{{"id", element["id"]}, {"DAY_FIELD", "CCM_D2"}, {"value", "000000000010000000000000"}};
    ok("saveCCModelHour", Record{{"selected", monday}, {"unselected", Record{{"id", 0}}}});
    play("GRID_MODEL", grid);

    EXPECT_EQ(playlist()["played_name"], "Essai");
    EXPECT_EQ(playlist()["sous_type_played_id"], "203");
    // An hour without an element is still answered with OK, but with this placeholder name and an
    // empty playlist.
    EXPECT_EQ(playlist({{"hour", 11}})["played_name"], "Pas de programme à jouer");
    EXPECT_EQ(playlist({{"hour", 11}})["playlist"], ValueList());

    const Record sunday{{"date", "2026-03-08"}};
    EXPECT_EQ(seconds(playlist(sunday)), 0);
    // The element was set for Monday alone, so Sunday 8 March is silent until day 2 is copied onto
    // it.
    ok("dupliqueGrid", Record{{"day_source", 2}, {"days_dest", "dimanche,"}, {"grp_id", grid}});
    EXPECT_GE(seconds(playlist(sunday)), 3600);

    // The dated grid wins over the chosen one on the 29th, and the chosen grid is back on Monday
    // the 30th without another call to play().
    EXPECT_EQ(playlist({{"date", "2026-03-29"}})["played_id"], gridId("Ventes privées"));
    EXPECT_EQ(playlist({{"date", "2026-03-30"}})["played_id"], grid);
}

TEST_F(Playlists, ALongRuziziIsServedPageByPage) {
    service.musicOnly();
    const Value id = radioId("Journée entière");
    const QStringList tracks = column(ok("ruZiziLoadPlaylist", Record{{"id", id}})["result"], "MED_ID");
    play("BASIC_RUZIZI", id);

    const Record first = playlist();
    // The page_ruzizi of one answer is sent back to get the next page.
    const Record second = playlist({{"page_ruzizi", first["page_ruzizi"]}});
    // Two pages must hold at least as many entries as the list; first() cuts off what goes beyond
    // it.
    EXPECT_EQ((column(first["playlist"], "id") + column(second["playlist"], "id")).first(tracks.size()), tracks);
    // After the second page the list starts over, so the third request equals the first.
    EXPECT_EQ(playlist({{"page_ruzizi", second["page_ruzizi"]}})["playlist"], first["playlist"]);
}

TEST_F(Playlists, AnAmbianceFollowsItsSharesAndFilters) {
    service.musicOnly();
    const Value id = ok("saveAmbiance", Record{{"id", 0}, {"ccc_id", DemoShop::ID}, {"label", "Essai"}})["last_id"];
    const auto addLine = [&](const char* style, int percent, const Record& filters) {
        ok("saveAmbianceObject",
           joined({{"id", 0}, {"amb_id", id}, {"style", style}, {"label", style}, {"percent", percent}}, filters));
    };
    play("BASIC_AMBIANCE", id);
    // No track matches the year 1850, so the only line yields nothing and amb_null_msg names its
    // style.
    addLine("blues", 100, {{"f_years", "1850;"}});
    EXPECT_EQ(seconds(playlist()), 0);
    EXPECT_EQ(playlist()["amb_null_msg"], "blues");

    addLine("pop", 75, {{"f_ensemble", "vocal;"}});
    // The year filter is the one that emptied the blues line, but f_enabled "0" switches it off,
    // so rock does play.
    addLine("rock", 25, {{"f_years", "1850;"}, {"f_enabled", "0"}});
    const Value entries = playlist()["playlist"];
    const QStringList styles = column(entries, "MED_STYLE");
    // Shares of 75 and 25 mean three pop tracks for one rock track, such as 12 beside 4. The
    // tolerance of 3 allows for one rock track more or less.
    EXPECT_NEAR(styles.count(";pop;"), 3 * styles.count(";rock;"), 3);
    for (const Value& entry : entries.toList())
        EXPECT_TRUE(entry["AMOB_STYLE"] == "rock" || entry["MED_ENSEMBLE"] == "vocal");
}

TEST_F(Playlists, SlotsPlayAsOftenAsAskedWithinTheirPeriods) {
    const Value slot = service.database().pubs.first({{"CCP_MED_ID", 523}})["CCP_ID"];
    const auto plays = [&](const Record& when) {
        return column(playlist(when)["playlist"], "CCP_ID").count(slot.toText());
    };
    EXPECT_EQ(plays({}), 0);
    ok("updateCCPubsNbr", ValueList{slot, 15, "1"});
    EXPECT_EQ(plays({}), 15);
    // From minute 40, 1260 seconds make 21 minutes. At 15 plays an hour, one every 4 minutes,
    // about 5 are due.
    EXPECT_THAT(plays({{"player_mins", 40}, {"wanted_duration", 1260}}), AllOf(Ge(3), Le(6)));

    // The period covers Mondays from 8 up to but not including 12, through 9 March. The cases
    // below each break one condition: too early, at the end hour, a Tuesday, and a Monday after
    // the last date.
    ok("pubPeriodSave", Record{{"id", 0}, {"ccp_id", slot}, {"h1", 8}, {"h2", 12}, {"day", 2}, {"d2", "2026-03-09"}});
    EXPECT_EQ(plays({{"hour", 8}, {"date", "2026-03-09"}}), 15);
    for (const Record& outside :
         {Record{{"hour", 7}}, {{"hour", 12}}, {{"date", "2026-03-03"}}, {{"date", "2026-03-16"}}})
        EXPECT_EQ(plays(outside), 0) << PrintToString(outside);
    // The count stays at 15; the last argument alone turns the slot off.
    ok("updateCCPubsNbr", ValueList{slot, 15, "0"});
    EXPECT_EQ(plays({}), 0);
}

TEST_F(Playlists, TimedEntriesAreThoseOfTheGroupInForce) {
    // CCMGD_HOUR counts seconds from midnight: 69300 is 19:15 and 70200 is 19:30.
    EXPECT_THAT(column(playlist({{"hour", 19}})["fix"], "CCMGD_HOUR"), ElementsAre("69300", "70200"));
    // On 23 March another group applies: its messages fall in the hour of 21, and the usual ones
    // at 19 must not play.
    EXPECT_EQ(playlist({{"hour", 19}, {"date", "2026-03-23"}})["fix"], ValueList());
    EXPECT_THAT(column(playlist({{"hour", 21}, {"date", "2026-03-23"}})["fix"], "type"), ElementsAre("msg", "msg"));
}

} // namespace
} // namespace tessarune::demo
