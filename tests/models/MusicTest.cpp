/*
 * Builds models from records shaped like database rows, mostly text under upper-case column names,
 * and checks what becomes of them. The round trips compare object(), the lower-case record a model
 * gives back, with one written out in full, so a member that is added, lost or sent in another
 * kind shows up. Both sides go through wireForm first. The other tests cover what is worked out
 * from the fields, such as default dates, hour windows, playlist sums and a media address.
 */
#include "models/AmbianceItem.h"
#include "models/Radio.h"
#include "models/ServerPlaylistItem.h"
#include "models/TimeRules.h"
#include "support/SimulatedClock.h"
#include "support/Testing.h"

namespace tessarune::test {

using testing::ElementsAre;

TEST(Radio, TakesItsOverrideAndItsDefaultsAndSendsThemBack) {
    // Leading digits are enough for a number, so "2nd" goes back as position 2, and the date loses
    // its time of day.
    const Record entry{
        {"PL_ID", "3"}, {"PL_TYPE", "sql"}, {"PL_POSITION", "2nd"}, {"PL_DT_ADDED", "2026-01-09 10:00:00"}};
    // The filled RADE_NAME replaces RAD_NAME, while the empty RADE_INFO leaves RAD_INFO in force.
    // RAD_PICNUM "0" goes back as 1 and the empty RAD_PLAYMODE as "position".
    const Radio radio({{"RAD_ID", "5"},
                       {"RAD_NAME", "Jazz"},
                       {"RADE_NAME", "Jazz bar"},
                       {"RAD_INFO", "Soft"},
                       {"RADE_INFO", ""},
                       {"RAD_TYPE", "radio_tq"},
                       {"RAD_COMMUNE", "1"},
                       {"RAD_TOPLIST_EN", "1"},
                       {"RAD_START", "22"},
                       {"RAD_END", "2"},
                       {"RAD_PICNUM", "0"},
                       {"RAD_PLAYMODE", ""},
                       {"playlist", ValueList{entry}}});

    const Record entrySent{{"id", 3},           {"med_id", 0},    {"rad_id", 0},
                           {"type", "sql"},     {"rep_path", {}}, {"tagsql", {}},
                           {"tagsql_name", {}}, {"position", 2},  {"dt_added", "2026-01-09"}};
    // The two flags differ in kind: RAD_COMMUNE becomes a boolean, but RAD_TOPLIST_EN stays the
    // text it came as. Columns absent from the row give 0 for numbers and null for text.
    const Record sent{{"id", 5},
                      {"clientid", 0},
                      {"name", "Jazz bar"},
                      {"type", "radio_tq"},
                      {"commune", true},
                      {"start", 22},
                      {"end", 2},
                      {"activity", {}},
                      {"recommande", {}},
                      {"info", "Soft"},
                      {"toplist_en", "1"},
                      {"position", 0},
                      {"picnum", 1},
                      {"playmode", "position"},
                      {"sharemode", {}},
                      {"playlist", ValueList{entrySent}}};
    EXPECT_EQ(wireForm(radio.object()), wireForm(sent));
}

TEST(Radio, ANewOneIsDatedByTheClock) {
    // Neither constructor below is handed the clock, yet both take their date from it, so it has
    // to exist before they run.
    const SimulatedClock clock;
    EXPECT_EQ(Radio().dt_created, clock.now());
    EXPECT_EQ(PlaylistItem().dt_added, clock.now().date());
}

// Both ends count, so 0 to 5 covers six hours and 5 to 5 covers one. An end below the start wraps:
// 22 to 2 gives hours 22, 23, 0, 1 and 2. The pair 0 and 0 is the exception and means the whole
// day, not hour 0 alone.
TEST(Radio, AWindowIncludesBothEndsAndMaySpanMidnight) {
    const auto hours = [](int start, int end) {
        // The character at index n of the mask is hour n, which lets a failure show the whole day
        // at once.
        QString mask;
        for (int hour = 0; hour < HOURS_PER_DAY; ++hour)
            mask += isInHourWindow(start, end, hour) ? '1' : '0';
        return mask;
    };
    EXPECT_EQ(hours(0, 0), "111111111111111111111111");
    EXPECT_EQ(hours(0, 5), "111111000000000000000000");
    EXPECT_EQ(hours(5, 5), "000001000000000000000000");
    EXPECT_EQ(hours(22, 2), "111000000000000000000011");
    EXPECT_EQ(hours(20, 0), "100000000000000000001111");
}

TEST(Radio, SumsUpTheMediaOfItsPlaylist) {
    Radio radio;
    // An entry without media has to be passed over by both sums.
    radio.playlist.append(std::make_shared<PlaylistItem>());
    // Each duration is cut to 100 before it is added, hence 400; adding first would give 403.
    // Styles come out by falling count and then by name, so jazz stands before rock. The style
    // "soul" has no semicolons around it and is listed with a count of 0.
    for (const char* style : {";rock;pop;", ";pop;", ";jazz;", "soul"}) {
        const auto entry = std::make_shared<PlaylistItem>();
        entry->media = std::make_shared<MediaMP3>(Record{{"MED_STYLE", style}, {"MED_DURATION", "100.9"}});
        radio.playlist.append(entry);
    }
    EXPECT_EQ(radio.getDuration_sec(), 400);
    EXPECT_THAT(radio.getStylesCount(), ElementsAre("pop 2", "jazz 1", "rock 1", "soul 0"));
}

TEST(AmbianceItem, GoesBackWithItsLinesButWithoutTheLabelOfItsTrack) {
    // AMOB_F_AUXTAG is present but empty and must go back as empty text, unlike the absent
    // columns, which go back as null.
    const Record line{{"AMOB_ID", "2"},       {"AMOB_AMB_ID", "4"},         {"AMOB_LABEL", "Pop"},
                      {"AMOB_PERCENT", "50"}, {"AMOB_TYPE", "SQL_STYLE"},   {"AMOB_STYLE", "pop"},
                      {"AMOB_F_AN2", "1999"}, {"AMOB_F_TEMPO", "uptempo;"}, {"AMOB_F_AUXTAG", ""}};
    // AMB_FROM_MED_STR is read here but has no counterpart in the record sent; just the id of that
    // track, 77, goes back.
    const AmbianceItem ambiance({{"AMB_ID", "4"},
                                 {"AMB_CCC_ID", "12"},
                                 {"AMB_LABEL", "Morning"},
                                 {"AMB_F_SEXE", "femme;"},
                                 {"AMB_FROM_MED_ID", "77"},
                                 {"AMB_FROM_MED_STR", "Song"},
                                 {"amobs", ValueList{line}}});

    // The line gets its own full record inside "amobs". Its "f_enabled" goes back as the text "0"
    // although the row has no such column.
    const Record lineSent{{"id", 2},          {"amb_id", 4},         {"label", "Pop"},
                          {"percent", 50},    {"type", "SQL_STYLE"}, {"style", "pop"},
                          {"f_an1", 0},       {"f_an2", 1999},       {"f_years", {}},
                          {"f_langue", {}},   {"f_genre", {}},       {"f_tempo", "uptempo;"},
                          {"f_ensemble", {}}, {"f_sexe", {}},        {"f_auxtag", ""},
                          {"f_enabled", "0"}};
    const Record sent{{"id", 4},        {"ccc_id", 12},  {"label", "Morning"}, {"info", {}},
                      {"f_an1", 0},     {"f_an2", 0},    {"f_years", {}},      {"f_langue", {}},
                      {"f_genre", {}},  {"f_tempo", {}}, {"f_ensemble", {}},   {"f_sexe", "femme;"},
                      {"f_auxtag", {}}, {"picnum", 0},   {"from_med_id", 77},  {"amobs", ValueList{lineSent}}};
    EXPECT_EQ(wireForm(ambiance.object()), wireForm(sent));
}

TEST(MediaMP3, ItsAddressIsJoinedAsItStands) {
    // Server, "/medias/", folder and name are joined without any escaping: the space stays a space
    // and %E9 does not become %25E9. Escaping here as well would spoil names that already hold
    // escapes.
    const MediaMP3 media({{"MED_SERVER", "m1:81"}, {"MED_BASEDIR", "a b/"}, {"MED_NAME", "caf%E9.mp3"}});
    EXPECT_EQ(media.getMediaUrl(), "http://m1:81/medias/a b/caf%E9.mp3");
}

TEST(MediaMP3, TravelsWithTheKindOfEachOfItsFields) {
    // The row mixes kinds on purpose: ids as text and as a number, "TRUE" for a boolean, and
    // numbers followed by other characters. "215.6" is cut to 215, "1999 remaster" gives 1999 and
    // "2b" gives 2.
    MediaMP3 media({{"MED_ID", "41"},
                    {"MED_CLIENTID", 7},
                    {"MED_BASEDIR", "pop/"},
                    {"MED_NAME", "a.mp3"},
                    {"MED_IS_DIR", "TRUE"},
                    {"MED_LABEL", "Song"},
                    {"MED_DURATION", "215.6"},
                    {"MED_D1", "2026-01-09 10:00:00"},
                    {"MED_D2", "0000-00-00"},
                    {"MED_SERVER", "m1"},
                    {"MED_MD5", "ab"},
                    {"MED_YEAR", "1999 remaster"},
                    {"MED_STYLE", ";pop;"},
                    {"MED_VERSION", "2b"},
                    {"file_date", "x"}});
    // This field is set in code, not taken from the row, and must still travel.
    media.blacklist = true;

    // Absent text goes back as null, but the four absent hit and top100 dates go back as
    // "0000-00-00", the same zero date that MED_D2 brings in and keeps.
    const Record sent{{"id", 41},
                      {"clientid", 7},
                      {"basedir", "pop/"},
                      {"name", "a.mp3"},
                      {"is_dir", true},
                      {"label", "Song"},
                      {"type", {}},
                      {"habillage", {}},
                      {"duration", 215},
                      {"d1", "2026-01-09"},
                      {"d2", "0000-00-00"},
                      {"server", "m1"},
                      {"md5", "ab"},
                      {"size", {}},
                      {"title", {}},
                      {"artist", {}},
                      {"album", {}},
                      {"year", 1999},
                      {"tempo", {}},
                      {"ensemble", {}},
                      {"sexe", {}},
                      {"langue", {}},
                      {"genre", {}},
                      {"style", ";pop;"},
                      {"activity", {}},
                      {"auxtag", {}},
                      {"hit_d1", "0000-00-00"},
                      {"hit_d2", "0000-00-00"},
                      {"top100_d1", "0000-00-00"},
                      {"top100_d2", "0000-00-00"},
                      {"version", 2},
                      {"clientStr", {}},
                      {"file_date", "x"},
                      {"file_date2", {}},
                      {"blacklist", true}};
    EXPECT_EQ(wireForm(media.object()), wireForm(sent));
}

TEST(ServerPlaylistItem, IsDatedByTheRequestAndSurvivesStrayEntries) {
    // A track carries two ids, and "id" wins over "MED_ID": the media ends up with id 9, not 1.
    const Record track{
        {"id", "9"}, {"MED_ID", "1"}, {"type", "mp3"}, {"url", "http://m/a.mp3"}, {"MED_DURATION", "215"}};
    const Record advert{{"type", "pub"}, {"MED_DURATION", "30 s"}, {"CCP_MANDATORY", "1"}, {"CCP_ID", "6"}};
    // The first record is the request and the second the answer. They disagree on date and hour,
    // and the request's values win.
    const ServerPlaylistItem playlist({{"date", "2026-03-03"}, {"hour", 0}},
                                      {{"date", "2026-03-02"},
                                       {"hour", 23},
                                       {"picnum", "12"},
                                       {"playlist", ValueList{track, advert, "stray"}},
                                       {"fix", 7}});

    EXPECT_EQ(playlist.date, QDate(2026, 3, 3));
    EXPECT_EQ(playlist.hour, 0);
    EXPECT_EQ(playlist.picnum, 12);
    // 215 seconds of the track and 30 read from "30 s"; the stray text adds nothing.
    EXPECT_EQ(playlist.total_duration, 245);
    // The number 7 is no usable value for this field, so it stays empty.
    EXPECT_TRUE(playlist.fix.isEmpty());
    // The stray text still takes a place in the list. The check must stop the test on a shorter
    // list, as the at() calls below need their index to exist.
    ASSERT_EQ(playlist.listPlayableItems.size(), 3);
    EXPECT_EQ(playlist.listPlayableItems.at(0)->media->id, 9);
    EXPECT_FALSE(playlist.listPlayableItems.at(0)->CCP_MANDATORY);
    EXPECT_TRUE(playlist.listPlayableItems.at(1)->CCP_MANDATORY);
    EXPECT_EQ(playlist.listPlayableItems.at(1)->CCP_ID, 6);
}

} // namespace tessarune::test
