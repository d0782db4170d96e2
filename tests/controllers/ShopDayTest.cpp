/*
 * Plays whole shop days on a simulated clock and compares what was noted with expected lists. A
 * test builds a Day, alters the service's data if it needs to, and calls run(), which subscribes,
 * logs in, shows the player and advances the clock. Events fill the lists of doors, playlists and
 * volumes on the way; afterwards run() sorts the sounds heard and the service calls into messages,
 * time signals and prefetched hours. Data for the day must be in place before run(), since it logs
 * in.
 */
#include "Offsets.h"

#include "models/Radio.h"
#include "models/ServerPlaylistItem.h"

namespace tessarune::test {
namespace {

using namespace RadioEvents;
using testing::ElementsAre;
using testing::IsEmpty;

/// A shop that is left alone, and what a listener would have noted there. Times are local, "HH:mm".
struct Day {
    Day(const QString& start, const char* openingHours) : shop({.start = start}) {
        shop.service.setAccount({{"CCC_BASIC_HORAIRES", openingHours}, {"CCC_MQTT_EN", false}});
    }

    // The listeners are in place before logIn(), so the first door state and playlist are noted
    // too. Conditions common to all these days are checked at the end.
    void run(std::chrono::hours length) {
        RadioCore& core = shop.core();
        Subscriptions noting;
        noting +=
            core.listen(IS_SHOP_OPEN_CHANGED, [&] { doors.append(now() + (core.shopIsOpen() ? " open" : " closed")); });
        noting +=
            core.listen(PLAYLIST_STARTED, [&](const Shared<ServerPlaylistItem>& playlist) { noteStart(*playlist); });
        noting += core.listen(TIMER_SECOND, [&] { listen(); });
        shop.logIn();
        changeOfHour = Offsets(shop).changeOfHour;
        shop.showPlayer();
        shop.clock.advance(length);

        for (const Shop::Heard& entry : std::as_const(shop.heard)) {
            const QTime time = entry.at.time();
            if (entry.type == "msg") {
                messages.append(time.toString("HH:mm ") + entry.label);
                EXPECT_LE(time.second(), 2);
            } else if (entry.source.contains("/top_horaires/")) {
                timeSignals.append(entry.label);
                EXPECT_EQ(entry.source,
                          shop.settings.urlWeb + QString("medias/messages/top_horaires/fr/%1.mp3").arg(time.hour()));
                // The signal may start 0 to 2 s after the change of hour: with changeOfHour at 20,
                // seconds 20 to 22 pass.
                EXPECT_NEAR(time.minute() * 60 + time.second(), changeOfHour + 1, 1);
            }
        }
        for (const demo::RemoteCall& call : shop.service.calls("getPlaylist")) {
            if (call.arguments[0]["is_current_hour"] == 0)
                prefetched.append(call.arguments[0]["hour"].toInt());
        }
        EXPECT_LE(longestSilence, 2);
        EXPECT_THAT(shop.takeAlerts(), IsEmpty());
        EXPECT_FALSE(shop.device().busyCursor.isShown());
    }

    QString now() const { return shop.clock.now().toString("HH:mm"); }

    void noteStart(const ServerPlaylistItem& playlist) {
        const QTime time = shop.clock.now().time();
        EXPECT_EQ(playlist.hour, time.hour());
        if (time.minute() == 0 && time.second() == changeOfHour)
            changedOver.append(playlist.hour);
        if (!sources.contains(playlist.played_name))
            sources.append(playlist.played_name);
    }

    // Called once per timer second, so the counts are seconds. Silence adds up only while the shop
    // is open; sound or closing sets it back to 0.
    void listen() {
        const bool silent = shop.card().playing().isEmpty();
        silence = silent && shop.core().shopIsOpen() ? silence + 1 : 0;
        longestSilence = std::max(longestSilence, silence);
        // The volume is read only while something plays, so a volume point passed in silence is
        // noted at the next sound, such as the one at opening time.
        if (silent)
            return;
        lastSound = shop.clock.now().time();
        // Dividing out the music volume leaves the master part: a level of 0.35 with music at 0.5
        // gives 0.7.
        const double master = shop.card().globalLevel() / shop.player().volMp3s();
        // exchange() stores the new value and returns the old, so only changes are noted. The
        // initial -1 makes the first sound an entry.
        if (std::exchange(lastMaster, master) != master)
            volumes.append(now() + ' ' + QString::number(master));
    }

    Shop shop;
    QStringList doors, sources, messages, timeSignals, volumes;
    QList<int> prefetched, changedOver;
    int changeOfHour = 0;
    /// In seconds, while the shop is open.
    int silence = 0, longestSilence = 0;
    QTime lastSound;
    double lastMaster = -1;
};

TEST(ShopDay, AnOrdinaryMonday) {
    Day day("2026-03-02 08:15:00", "08:45,19:45");
    day.run(13h);
    const Shop& shop = day.shop;

    EXPECT_THAT(day.doors, ElementsAre("08:15 closed", "08:45 open", "19:45 closed"));
    EXPECT_LE(QTime(8, 45).secsTo(shop.heard.first().at.time()), 2);
    EXPECT_LE(shop.heard.last().at.time(), QTime(19, 45, 1));
    // The last piece's start plus its duration must match the last second with sound: closing
    // starts nothing new but does not cut off what is playing.
    EXPECT_NEAR(shop.heard.last().at.time().secsTo(day.lastSound), shop.heard.last().duration, 2) << "it plays out";

    EXPECT_THAT(day.sources, ElementsAre("Lounge Riviera"));
    EXPECT_THAT(day.changedOver, ElementsAre(9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
    // Hour 20 is fetched ahead but never changed over to, because the shop closes at 19:45.
    EXPECT_THAT(day.prefetched, ElementsAre(9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
    EXPECT_THAT(day.timeSignals,
                ElementsAre("9 H", "10 H", "11 H", "12 H", "13 H", "14 H", "15 H", "16 H", "17 H", "18 H", "19 H"));
    EXPECT_THAT(day.messages, ElementsAre("09:35 Bienvenue", "11:30 Dégustation à l'accueil",
                                          "19:15 Fermeture dans 15 minutes", "19:30 Fermeture du magasin"));
    EXPECT_THAT(day.volumes, ElementsAre("08:45 0.7", "09:30 1", "13:00 0.8", "16:00 1", "19:30 0.7"));

    const auto mandatory = std::ranges::count_if(shop.heard, &Shop::Heard::CCP_MANDATORY);
    EXPECT_GE(mandatory, 10);
    EXPECT_EQ(shop.service.database().pubs.first({{"CCP_MANDATORY", "1"}})["CCP_COUNTER"].toInt(), mandatory);
    EXPECT_TRUE(shop.core().listSuggestionsHourly.findById(112)) << "the evening's radio is suggested by now";
}

TEST(ShopDay, DatedGroupsTakeOverAtMidnight) {
    // The last evening before the demo shop's sales week, which has a grid and messages of its own.
    Day day("2026-03-02 10:00:00", "19:10,01:30");
    day.shop.clock.jumpTo(localTime("2026-03-22 22:30:00"));
    day.shop.service.edit([](demo::Database& db) {
        db.accounts.update(demo::DemoShop::ID, {{"CCC_LAST_PLAYED_TYPE", "GRID_MODEL"}, {"CCC_LAST_PLAYED_ID", 8001}});
        // Starting this group on 23 March makes the volumes change at midnight too, along with the
        // grid and the messages.
        db.volumeGroups.update(db.volumeGroups.rows().first()["VOLGRP_ID"], {{"VOLGRP_D1", "2026-03-23"}});
    });
    day.run(24h);

    // The shop is already open at 22:30, as its hours run past midnight, so the first door entry
    // is the closing.
    EXPECT_THAT(day.doors, ElementsAre("01:30 closed", "19:10 open"));
    EXPECT_THAT(day.sources, ElementsAre("defaut", "Ventes privées"));
    EXPECT_THAT(day.messages, ElementsAre("21:15 Fermeture dans 15 minutes", "21:30 Fermeture du magasin"));
    EXPECT_THAT(day.volumes, ElementsAre("22:30 0.7", "00:00 1", "19:10 0.65"));
    EXPECT_THAT(day.timeSignals, ElementsAre("20 H"));
}

/// Open all night, with the time signal at every hour, and on Sundays a message at 01:30, 02:30 and 03:30 and a
/// volume point at 02:15.
void openAllNight(Shop& shop) {
    shop.service.musicOnly();
    shop.service.setAccount({{"CCC_TOP", true}, {"CCC_TOPS", QString(24, '1')}});
    shop.service.edit([](demo::Database& db) {
        const Value welcome = db.messages.rows().first()["CCMG_ID"];
        // Day 1 in a message slot and day 7 in a volume point are both Sunday. Times are seconds
        // since midnight: hour 2 gives 9000, which is 02:30, and the point at 8100 is 02:15.
        for (const int hour : {1, 2, 3})
            db.messageSlots.insert({{"CCMGD_CCMG_ID", welcome}, {"CCMGD_DAY", 1}, {"CCMGD_HOUR", hour * 3600 + 1800}});
        db.volumePoints.insert({{"CCV_CLIENTID", demo::DemoShop::CLIENT_ID},
                                {"CCV_DAY", 7},
                                {"CCV_TIME", 2 * 3600 + 900},
                                {"CCV_VOLUME", 0.5}});
    });
}

TEST(ShopDay, TheNightThatLosesAnHour) {
    Day day("2026-03-28 23:50:00", "00:00,00:00");
    openAllNight(day.shop);
    day.run(4h);

    // Four hours after 23:50 would be 03:50, but the clock skips from 02:00 to 03:00.
    EXPECT_EQ(day.now(), "04:50");
    EXPECT_THAT(day.timeSignals, ElementsAre("0 H", "1 H", "3 H", "4 H"));
    EXPECT_THAT(day.changedOver, ElementsAre(0, 1, 3, 4));
    EXPECT_THAT(day.messages, ElementsAre("01:30 Bienvenue", "03:30 Bienvenue"));
    // The point at 02:15 falls into the missing hour and takes effect at 03:00, the first minute
    // past it. The 02:30 message is not made up for.
    EXPECT_THAT(day.volumes, ElementsAre("23:50 1", "03:00 0.5"));
}

TEST(ShopDay, TheNightThatHasAnHourTwice) {
    Day day("2026-10-24 23:50:00", "00:00,00:00");
    openAllNight(day.shop);
    day.run(6h);

    EXPECT_EQ(day.now(), "04:50");
    EXPECT_THAT(day.timeSignals, ElementsAre("0 H", "1 H", "2 H", "2 H", "3 H", "4 H"));
    EXPECT_THAT(day.changedOver, ElementsAre(0, 1, 2, 2, 3, 4));
    EXPECT_THAT(day.messages, ElementsAre("01:30 Bienvenue", "02:30 Bienvenue", "02:30 Bienvenue", "03:30 Bienvenue"));
    // Back at 02:00 the 02:15 point lies ahead again, so full volume returns until it is reached a
    // second time. The volume follows the local clock, not the time elapsed.
    EXPECT_THAT(day.volumes, ElementsAre("23:50 1", "02:15 0.5", "02:00 1", "02:15 0.5"));
}

} // namespace
} // namespace tessarune::test
