/*
 * Fills a new database with the demo shop, its sibling accounts and everything the shop has
 * programmed. Seeder runs one step per subject, and later steps look up rows of earlier ones by
 * name, label or client id, so both the order of the steps and the spelling of the names matter.
 * Radios, recordings and tracks come from the catalogue, whose ids are used here as plain numbers.
 * Dates are counted from the day passed in, so that past, current and coming periods exist
 * whenever the database is made.
 */
#include "demo/data/Seed.h"

#include "demo/DemoShop.h"
#include "demo/data/Calendar.h"

namespace tessarune::demo {
namespace {

using DemoShop::CLIENT_ID;
using Days = QList<int>;

// Counted from 1 = Sunday.
const Days WEEKDAYS{2, 3, 4, 5, 6};
const Days WEEKEND{1, 7};
// Monday to Saturday.
const Days OPEN_DAYS{2, 3, 4, 5, 6, 7};
const Days ALL_DAYS{1, 2, 3, 4, 5, 6, 7};

// Seconds since midnight, as volume points and message slots store their times: at(9, 30) is 9 *
// 3600 + 30 * 60 = 34200. Grids and the periods of slots take plain hours instead.
constexpr int at(int hour, int minute = 0) {
    return hour * HOUR_SECONDS + minute * 60;
}

/// Radios (101 to 216) and recordings (501 to 582) are named by the ids that media/README.md lists.
class Seeder {
public:
    // Keeps a reference to the catalogue, which must outlive the seeder.
    Seeder(const Catalogue& catalogue, QDate today) : catalogue_(catalogue), today_(today) {}

    // radios() and ruzizis() must run before grids() and favouritesAndBlacklist(), which find
    // radios by name. accounts() creates the grid that grids() fills, ambiances() the ambiances it
    // schedules, and grids() the summer grid that becomes a favourite.
    Database seed() {
        radios();
        recordings();
        accounts();
        ruzizis();
        ambiances();
        grids();
        favouritesAndBlacklist();
        volumes();
        messages();
        pubs();
        return db_;
    }

private:
    // Negative numbers lie in the past: day(-7) is a week before `today_`.
    QString day(int fromToday) const { return dateText(today_.addDays(fromToday)); }
    // The catalogue must hold at least one track of the style, because first() may not be called
    // on an empty list.
    const Track& firstTrack(const QString& style) const { return *catalogue_.tracks({{style}}).first(); }

    // Gives the id as a grid element's column rather than as a bare number, so that programme()
    // can join it to a grid and treat radios and ambiances alike.
    Record radio(const QString& name) const {
        return {{"CCM_RAD_ID", db_.radios.first({{"RAD_NAME", name}})["RAD_ID"]}};
    }
    Record ambiance(const QString& label) const {
        return {{"CCM_AMB_ID", db_.ambiances.first({{"AMB_LABEL", label}})["AMB_ID"]}};
    }

    void radios() {
        for (const Value& radio : catalogue_["radios"].toList()) {
            // The id is taken from the catalogue instead of being counted, since favourites and
            // last played radios refer to ids such as 102. "toplist" has to be mapped by hand
            // because its name differs from the column's.
            const int id = db_.radios.insert(joined(db_.radios.columnsOf(radio.toRecord()),
                                                    {{"RAD_ID", radio["id"]}, {"RAD_TOPLIST_EN", radio["toplist"]}}));
            // The override names the picture after the radio's id, so radio 102 would get
            // "102.jpg".
            if (radio["ownPicture"].isTruthy())
                db_.radioOverrides.insert({{"RADE_RAD_ID", id},
                                           {"RADE_ACTIVITY", "deco"},
                                           {"RADE_NAME", radio["name"]},
                                           {"RADE_PIC_MINI", QString("%1.jpg").arg(id)}});
        }
    }

    void recordings() {
        for (const Value& recording : catalogue_["recordings"].toList()) {
            // Recordings whose kind starts with "own-" belong to the demo shop. The others get
            // client id 0, which keeps forgetUnusedRecording() from ever removing them.
            const bool own = recording["kind"].toText().startsWith("own-");
            db_.recordings.insert(
                joined(db_.recordings.columnsOf(recording.toRecord()), {{"MED_ID", recording["id"]},
                                                                        {"MED_TITLE", recording["label"]},
                                                                        {"MED_CLIENTID", own ? CLIENT_ID : 0}}));
        }
    }

    void account(const char* login, const char* name, const Record& columns = {}) {
        const int id = db_.accounts.insert(joined({{"CCC_LOGIN", login},
                                                   {"CCC_PASS", DemoShop::PASSWORD},
                                                   {"name", name},
                                                   {"email", QString("%1@maison-lumen.example").arg(login)},
                                                   {"CCC_TOP_FOLDER", catalogue_["timeSignals"]}},
                                                  columns));
        // Client ids run parallel to account ids: 101 gives 7101 and 103 gives 7103. The account
        // id is known only after the insertion, hence the separate update.
        const int clientId = CLIENT_ID + id - DemoShop::ID;
        db_.accounts.update(id, {{"CCC_CLIENTID", clientId}});
        // Each account gets one grid without dates, which keeps the label "defaut" from the
        // table's defaults.
        db_.grids.insert({{"MODGRP_CLIENTID", clientId}});
    }

    void accounts() {
        // The only account with a fixed id, because DemoShop::ID and CLIENT_ID are used directly
        // all through the seeding.
        account(DemoShop::LOGIN, "Maison Lumen",
                {{"CCC_ID", DemoShop::ID},
                 {"email", DemoShop::EMAIL},
                 {"CCC_ADMIN_PADPASS", DemoShop::PIN},
                 {"CCC_LOGO", catalogue_["logo"]},
                 {"CCC_TOP", true},
                 {"CCC_SECOURS", "Lounge;Jazz;"},
                 {"CCC_LAST_PLAYED_TYPE", "BASIC_SUGGESTION"},
                 {"CCC_LAST_PLAYED_ID", 102},
                 {"CCC_ACCOUNT_COPY_EN", true},
                 {"CCC_QRCODE_EN", true},
                 {"CCC_MQTT_EN", true},
                 {"CCC_MQTT_GRP", "demo"},
                 {"CCC_MQTT_GRP2", "shops"},
                 {"mqtt_login", DemoShop::MQTT_LOGIN},
                 {"mqtt_pass", DemoShop::MQTT_PASSWORD},
                 {"mqtt_k1", DemoShop::MQTT_KEY}});
        // `manages` becomes "siege;sevilla;demo": logins, not ids, with the manager's own first.
        account(Sibling::MANAGER, "Maison Lumen, siège",
                {{"CCC_PLAYER_LANGUE", "fr"},
                 {"CCC_SECOURS", "Lounge;"},
                 {"CCC_ACCOUNT_COPY_EN", true},
                 {"cli_niv_acces", "lumen"},
                 {"manages", QStringList{Sibling::MANAGER, Sibling::BRANCH, DemoShop::LOGIN}.join(';')}});
        account(Sibling::BRANCH, "Casa Lumen, Andalucía",
                {{"CCC_PLAYER_LANGUE", "es"},
                 {"CCC_SECOURS", "Fiesta Latina;"},
                 {"CCC_BASIC_HORAIRES", "09:30,20:00"},
                 {"CCC_LAST_PLAYED_TYPE", "BASIC_SUGGESTION"},
                 {"CCC_LAST_PLAYED_ID", 107}});
        account(Sibling::EMPTY, "Nouvelle boutique");
        account(Sibling::INACTIVE, "Ancienne boutique", {{"actif", false}});
    }

    /// Takes `count` tracks of the styles, evenly spread over them.
    void ruzizi(const char* name, int picture, const char* mode, const QStringList& styles, int count) {
        // The creation date lies 60 days and the picture number back, so picture 33 means 93 days
        // ago. The picture thus also sets the RuZizi's age, and the radio is older than its first
        // track.
        const int id = db_.radios.insert({{"RAD_CLIENTID", CLIENT_ID},
                                          {"RAD_NAME", name},
                                          {"RAD_PICNUM", picture},
                                          {"RAD_PLAYMODE", mode},
                                          {"RAD_SHAREMODE", "private"},
                                          {"RAD_DT_CREATED", day(-60 - picture)}});
        // The tracks of all the styles come in catalogue order, not grouped by the order of
        // `styles`.
        const Tracks tracks = catalogue_.tracks({styles});
        for (int i = 0; i < count; ++i) {
            // Steps evenly through the list: 10 out of 30 tracks takes indexes 0, 3, 6 and so on
            // up to 27. With fewer tracks than `count`, some repeat: 5 tracks for 10 places give
            // 0, 0, 1, 1 and so on. The index stays below the size as long as the list is not
            // empty.
            const Track& track = *tracks[i * tracks.size() / count];
            // The dates of addition spread over the last 60 days and stop short of today: with 8
            // tracks the first is 60 days old and the last 8, as 7 * 60 / 8 is cut to 52.
            // Positions start at 1.
            db_.ruziziTracks.insert({{"PL_RAD_ID", id},
                                     {"PL_MED_ID", track.id},
                                     {"PL_POSITION", i + 1},
                                     {"PL_TAGSQL", QString(" MED_ID = %1 ").arg(track.id)},
                                     {"PL_TAGSQL_NAME", track.title},
                                     {"PL_DT_ADDED", day(-60 + i * 60 / count)}});
        }
    }

    void ruzizis() {
        // A RuZizi without any tracks, created two days ago.
        db_.radios.insert({{"RAD_CLIENTID", CLIENT_ID},
                           {"RAD_NAME", "Idées à écouter"},
                           {"RAD_PICNUM", 41},
                           {"RAD_DT_CREATED", day(-2)}});
        ruzizi("Journée entière", 33, "position", {"pop", "soul", "funk", "disco", "rock", "rnb"}, 90);
        ruzizi("Mañanas de sol", 26, "shuffle", {"latino", "world"}, 10);
        ruzizi("Apéro d'été", 18, "shuffle", {"house", "funk", "disco"}, 14);
        ruzizi("Chansons préférées", 11, "position", {"variété française"}, 8);
        ruzizi("Coups de cœur", 4, "position", {"pop", "soul", "jazz"}, 12);
    }

    // Ambiances belong to the account id, 101, whereas grids, favourites and messages use the
    // client id, 7101. The ambiance goes in first because its lines need its id.
    int addAmbiance(const char* label, const QString& info, int picture, const Rows& lines) {
        const int id = db_.ambiances.insert(
            {{"AMB_CCC_ID", DemoShop::ID}, {"AMB_LABEL", label}, {"AMB_INFO", info}, {"AMB_PICNUM", picture}});
        for (const Record& line : lines)
            db_.ambianceLines.insert(joined(line, {{"AMOB_AMB_ID", id}}));
        return id;
    }

    void ambiances() {
        // The style doubles as the line's label. Filters are lists in which each value ends with a
        // semicolon, and the percentages of an ambiance need not add up to 100: "Corazón latino"
        // has 100 and 25.
        const auto line = [](const char* style, int percent, const Record& filters = {}) {
            return joined({{"AMOB_STYLE", style}, {"AMOB_LABEL", style}, {"AMOB_PERCENT", percent}}, filters);
        };
        const int fromTrack = addAmbiance("Dans le même esprit", "", 37, {line("soul", 100)});
        // Records the track that the ambiance was made from, a column that addAmbiance() does not
        // set.
        db_.ambiances.update(fromTrack, {{"AMB_FROM_MED_ID", firstTrack("soul").id}});
        addAmbiance("Élégance", "Pour les soirées privées", 29,
                    {line("classique", 50), line("jazz", 50, {{"AMOB_F_ENSEMBLE", "instrumental;"}})});
        addAmbiance("Corazón latino", "Ritmos cálidos para la tarde", 21, {line("latino", 100), line("world", 25)});
        addAmbiance("Samedi animé", "Quand la boutique est pleine", 14,
                    {line("pop", 75, {{"AMOB_F_TEMPO", "midtempo;uptempo;"}}), line("funk", 50), line("house", 25)});
        addAmbiance(
            "Matinée douce", "Un réveil tout en douceur", 6,
            {line("jazz", 75), line("soul", 50, {{"AMOB_F_ENSEMBLE", "vocal;"}}), line("variété française", 25)});
    }

    /// Gives a source the hours from `from` up to, and without, `to`.
    void programme(int grid, const Record& source, const Days& days, int from, int to) {
        const Record element = joined(source, {{"CCM_MODGRP_ID", grid}});
        // One row holds all the hours of a source in a grid. A further call for the same pair
        // finds that row and adds to it instead of making a second one.
        if (db_.gridElements.first(element).isEmpty())
            db_.gridElements.insert(element);
        const Record row = db_.gridElements.first(element);
        for (const int day : days) {
            // Column 1 is Sunday, matching the numbering of the day lists above.
            const QString column = QString("CCM_D%1").arg(day);
            // Overwrites characters in the mask of 24 without changing its length: hours 8 to 12
            // put four ones at positions 8 to 11, giving 000000001111000000000000. A `to` above 24
            // would make the mask too long.
            db_.gridElements.update(row["CCM_ID"],
                                    {{column, text(row, column).replace(from, to - from, QString(to - from, '1'))}});
        }
    }

    void grids() {
        // Finds the grid that account() made. It is the shop's only one at this point, so this
        // lookup must stay ahead of the insertions below.
        const int usual = db_.grids.first({{"MODGRP_CLIENTID", CLIENT_ID}})["MODGRP_ID"].toInt();
        // Together these calls fill all 24 hours of each day. Where weekdays and weekend differ,
        // two calls share the same hours, so a change to one must be matched in the other.
        programme(usual, radio("Zen & Spa"), ALL_DAYS, 0, 8);
        programme(usual, radio("Café du matin"), WEEKDAYS, 8, 12);
        programme(usual, ambiance("Matinée douce"), WEEKEND, 8, 12);
        programme(usual, radio("Coups de cœur"), ALL_DAYS, 12, 14);
        programme(usual, radio("Pop"), WEEKDAYS, 14, 18);
        programme(usual, ambiance("Samedi animé"), WEEKEND, 14, 18);
        programme(usual, radio("Dîner aux chandelles"), ALL_DAYS, 18, 24);

        // Has no dates, so datedRowCovering() never returns it.
        const int summer =
            db_.grids.insert({{"MODGRP_CLIENTID", CLIENT_ID}, {"MODGRP_LABEL", "Rythme d'été"}, {"MODGRP_PICNUM", 12}});
        programme(summer, radio("Lounge Riviera"), ALL_DAYS, 0, 13);
        programme(summer, ambiance("Corazón latino"), ALL_DAYS, 13, 18);
        programme(summer, radio("Apéro d'été"), ALL_DAYS, 18, 24);

        // Covers seven days, from 21 to 27 days ahead, both included. The late-night message group
        // has the same dates, and the quiet volume week starts the day after.
        const int sales = db_.grids.insert({{"MODGRP_CLIENTID", CLIENT_ID},
                                            {"MODGRP_LABEL", "Ventes privées"},
                                            {"MODGRP_PICNUM", 23},
                                            {"MODGRP_D1", day(21)},
                                            {"MODGRP_D2", day(27)}});
        programme(sales, radio("Boutique Chic"), ALL_DAYS, 0, 14);
        programme(sales, radio("Hits du moment"), ALL_DAYS, 14, 24);
    }

    void favouritesAndBlacklist() {
        // Each kind of favourite fills just the id column that suits it; the other id columns keep
        // their default of 0.
        const auto favourite = [this](const char* type, const char* column, const Value& id) {
            db_.favourites.insert({{"CCF_CLIENTID", CLIENT_ID}, {"CCF_TYPE", type}, {column, id}});
        };
        favourite("suggestion", "CCF_RAD_ID", 102);
        favourite("genre", "CCF_RAD_ID", 203);
        // radio() and ambiance() return grid columns, so the id has to be read back under its
        // `CCM_` name.
        favourite("ruzizi", "CCF_RAD_ID", radio("Coups de cœur")["CCM_RAD_ID"]);
        favourite("ambiance", "CCF_AMB_ID", ambiance("Matinée douce")["CCM_AMB_ID"]);
        favourite("grid", "CCF_MODGRP_ID", db_.grids.first({{"MODGRP_LABEL", "Rythme d'été"}})["MODGRP_ID"]);

        // Blocks one track of each style, not the style itself.
        for (const char* style : {"techno", "trance", "hip hop", "workout"})
            db_.blacklist.insert({{"CCB_CLIENTID", CLIENT_ID}, {"CCB_MED_ID", firstTrack(style).id}});
    }

    void volumes() {
        // Volume points count days from Monday, unlike the lists above. ALL_DAYS holds 1 to 7
        // under either numbering, but WEEKDAYS or WEEKEND would need converting before use here.
        const auto everyDay = [this](int group, int time, double volume) {
            for (const int day : ALL_DAYS)
                db_.volumePoints.insert({{"CCV_CLIENTID", CLIENT_ID},
                                         {"CCV_VOLGRP_ID", group},
                                         {"CCV_DAY", day},
                                         {"CCV_TIME", time},
                                         {"CCV_VOLUME", volume}});
        };
        // DEFAULT_GROUP is not a row of `volumeGroups`, so its points can be inserted without
        // creating a group first.
        everyDay(DEFAULT_GROUP, at(7), 0.7);
        everyDay(DEFAULT_GROUP, at(9, 30), 1);
        everyDay(DEFAULT_GROUP, at(13), 0.8);
        everyDay(DEFAULT_GROUP, at(16), 1);
        everyDay(DEFAULT_GROUP, at(19, 30), 0.7);

        const int quiet = db_.volumeGroups.insert({{"VOLGRP_CLIENTID", CLIENT_ID},
                                                   {"VOLGRP_LABEL", "Semaine feutrée"},
                                                   {"VOLGRP_D1", day(28)},
                                                   {"VOLGRP_D2", day(34)}});
        everyDay(quiet, at(8), 0.5);
        everyDay(quiet, at(17), 0.65);
    }

    void messages() {
        int position = 0;
        // Gives the nine messages the positions 1 to 9, in the order of this list. Those for 505
        // to 508 get no slots below.
        for (const int recording : {501, 502, 503, 504, 505, 506, 507, 508, 581})
            db_.messages.insert({{"CCMG_CLIENTID", CLIENT_ID}, {"CCMG_MED_ID", recording}, {"CCMG_POS", ++position}});

        const auto broadcast = [this](int group, int recording, const Days& days, int time) {
            // Looks the message up by its recording, so the recording must be in the list above
            // and should have a single message there.
            const Value message = db_.messages.first({{"CCMG_MED_ID", recording}})["CCMG_ID"];
            for (const int day : days)
                db_.messageSlots.insert(
                    {{"CCMGD_CCMG_ID", message}, {"CCMGD_MSGGRP_ID", group}, {"CCMGD_DAY", day}, {"CCMGD_HOUR", time}});
        };
        broadcast(DEFAULT_GROUP, 501, ALL_DAYS, at(9, 35));
        broadcast(DEFAULT_GROUP, 581, OPEN_DAYS, at(11, 30));
        broadcast(DEFAULT_GROUP, 504, WEEKEND, at(14, 15));
        broadcast(DEFAULT_GROUP, 502, OPEN_DAYS, at(19, 15));
        broadcast(DEFAULT_GROUP, 503, OPEN_DAYS, at(19, 30));

        // During these seven days the group moves the two evening messages from 19:15 and 19:30 to
        // 21:15 and 21:30, and plays them on Sunday too. It repeats the 9:35 message but leaves
        // out 581 and 504.
        const int lateNights = db_.messageGroups.insert({{"MSGGRP_CLIENTID", CLIENT_ID},
                                                         {"MSGGRP_LABEL", "Nocturnes d'été"},
                                                         {"MSGGRP_D1", day(21)},
                                                         {"MSGGRP_D2", day(27)}});
        broadcast(lateNights, 501, ALL_DAYS, at(9, 35));
        broadcast(lateNights, 502, ALL_DAYS, at(21, 15));
        broadcast(lateNights, 503, ALL_DAYS, at(21, 30));
    }

    void pubs() {
        // `content` says what is played: a recording by its id, or a folder through the type "dir"
        // and a path. Without a type the table's default, mp3, applies.
        const auto slot = [this](const char* kind, int perHour, const Record& content) {
            return db_.pubs.insert(
                joined({{"CCP_CLIENTID", CLIENT_ID}, {"CCP_TYPE_CRENEAU", kind}, {"CCP_NBR", perHour}}, content));
        };
        slot("creneau pubs", 1, {{"CCP_MED_ID", 541}, {"CCP_MANDATORY", true}});
        slot("creneau pubs", 1, {{"CCP_MED_ID", 542}, {"CCP_ENABLED", false}});
        slot("creneau jingles", 2, {{"CCP_TYPE", "dir"}, {"CCP_REP_PATH", "jingles/maison/"}});
        slot("creneau messages", 1, {{"CCP_MED_ID", 521}});
        slot("creneau messages", 0, {{"CCP_MED_ID", 523}});

        // The id is needed to attach the period. By periodHolds() that period holds on any day of
        // the week, as no day is given, during hours 14 to 18, from a week ago until 45 days
        // ahead. It is therefore running when the database is new.
        const int season = slot("creneau pubs", 2, {{"CCP_TYPE", "dir"}, {"CCP_REP_PATH", "pubs/saison/"}});
        db_.pubPeriods.insert({{"CCPD_CCP_ID", season},
                               {"CCPD_LABEL", "Campagne de saison"},
                               {"CCPD_H1", 14},
                               {"CCPD_H2", 19},
                               {"CCPD_D1", day(-7)},
                               {"CCPD_D2", day(45)}});
        // Two periods without dates, which recur each week: day 6 is Friday, for hours 14 to 18,
        // and day 7 is Saturday, for hours 9 to 11.
        const int workshop = slot("creneau messages", 2, {{"CCP_MED_ID", 582}});
        db_.pubPeriods.insert({{"CCPD_CCP_ID", workshop},
                               {"CCPD_LABEL", "Vendredi après-midi"},
                               {"CCPD_DAY", 6},
                               {"CCPD_H1", 14},
                               {"CCPD_H2", 19}});
        db_.pubPeriods.insert({{"CCPD_CCP_ID", workshop},
                               {"CCPD_LABEL", "Samedi matin"},
                               {"CCPD_DAY", 7},
                               {"CCPD_H1", 9},
                               {"CCPD_H2", 12}});
    }

    const Catalogue& catalogue_;
    QDate today_;
    Database db_;
};

} // namespace

Database seedDatabase(const Catalogue& catalogue, QDate today) {
    // The seeder lasts only for this call, and the database is returned by value, so nothing keeps
    // a reference to the catalogue.
    return Seeder(catalogue, today).seed();
}

} // namespace tessarune::demo
