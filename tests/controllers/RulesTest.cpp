/*
 * Checks the controllers' rule functions on their own, with no shop, clock or service running.
 * Tests build their input in memory, call the rules directly and compare the answers. Where a rule
 * works on a model, the model is filled through load() from records keyed by field names, so
 * reading those fields is tested along with the rule. Times go in as the integers that at() gives.
 */
#include "controllers/core/PlaylistScheduler.h"
#include "controllers/core/ScheduleRules.h"
#include "controllers/core/SilenceGuard.h"
#include "controllers/core/SourceRules.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/CCMsgs.h"
#include "models/CCVols.h"
#include "support/Testing.h"

#include <cmath>

namespace tessarune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The same Sunday is day 7 in volume points (CCV_DAY) but day 1 in message slots (CCMGD_DAY).
// Seven days later is 8 March, the last day of both groups numbered 6.
const QDate SUNDAY(2026, 3, 1);

int at(const char* time) {
    return minuteStart(QTime::fromString(time, Qt::ISODate));
}

TEST(Rules, SecondsDrawnForARun) {
    const double justBelowOne = std::nextafter(1.0, 0.0);
    EXPECT_THAT((QList{changeOfHourSecond(0), changeOfHourSecond(0.5), changeOfHourSecond(justBelowOne)}),
                ElementsAre(0, 29, 58));
    // The result stays between 120 and 3480, two minutes from either end of the hour. Draws of
    // 0.99 and just below 1 both give 3480, so the top is shared.
    EXPECT_THAT((QList{prefetchSecond(0), prefetchSecond(0.5), prefetchSecond(0.99), prefetchSecond(justBelowOne)}),
                ElementsAre(120, 1860, 3480, 3480));
}

TEST(Rules, WhatEndsASilenceOfTheOpenShop) {
    using enum PlaylistRequest;
    struct Case {
        PlaylistRequest request;
        bool holdsPlaylist, covering;
        // Seconds of silence to bear, then the remedy. With no request and no playlist the
        // fallback waits 70 s, while a playlist in hand leads to asking again after 1 s.
        SilenceRule rule;
    };
    const Case cases[] = {
        // A request on its way is covered before the silence passes 20 s, and a cover that has played out goes on.
        {OnItsWay, false, false, {15, Remedy::Cover}},
        {OnItsWay, true, false, {15, Remedy::Cover}},
        {OnItsWay, false, true, {1, Remedy::Cover}},
        {Failed, false, true, {1, Remedy::Cover}},
        {Released, true, true, {1, Remedy::Cover}},
        // Nothing is on its way.
        {Failed, false, false, {1, Remedy::Fallback}},
        {Released, true, false, {1, Remedy::Fallback}},
        {None, true, false, {1, Remedy::AskAgain}},
        {None, false, false, {70, Remedy::Fallback}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(silenceRule(c.request, c.holdsPlaylist, c.covering), c.rule);
    }
}

TEST(Rules, OpeningHours) {
    struct Case {
        const char* hours;
        QList<const char*> open, closed;
    };
    // The start counts as open and the end as closed: "08:30,19:00" is open at 08:30 and closed at
    // 19:00. An end before the start runs over midnight. Equal times mean closed, except 00:00
    // twice, which is the whole day. A single time leaves the shop closed, and so does an hour
    // whose seconds overflow an int (2000000000 * 3600).
    const Case cases[] = {
        {"00:00,00:00", {"00:00", "12:00", "23:59"}, {}},
        {"08:30,19:00", {"08:30", "18:59:59"}, {"08:29:59", "19:00"}},
        {"08:00,00:00", {"08:00", "23:59"}, {"00:00", "07:59"}},
        {"00:00,20:00", {"00:00", "19:59"}, {"20:00", "23:59"}},
        {"22:00,06:00", {"22:00", "00:00", "05:59"}, {"06:00", "21:59"}},
        {"08:00,08:00", {}, {"07:59", "08:00", "08:01"}},
        {"08:00", {}, {"00:00", "12:00"}},
        {"2000000000:00,00:00", {}, {"12:00"}},
    };
    for (const Case& c : cases) {
        CCConfig account;
        account.basic_horaires = c.hours;
        for (const char* time : c.open)
            EXPECT_TRUE(isOpenAt(account, at(time))) << c.hours << " at " << time;
        for (const char* time : c.closed)
            EXPECT_FALSE(isOpenAt(account, at(time))) << c.hours << " at " << time;
    }
}

TEST(Rules, MasterVolume) {
    const auto point = [](int group, int day, int time, double volume) {
        return Record{{"CCV_VOLGRP_ID", group}, {"CCV_DAY", day}, {"CCV_TIME", time}, {"CCV_VOLUME", volume}};
    };
    CCVols schedule;
    // Group 1 has no record here and applies when no dated group does. Group 5 has a start but no
    // end and does not take over on 1 March. The points are not in time order, so the rule cannot
    // rely on it.
    schedule.load(
        {{"grps_vol", ValueList{Record{{"VOLGRP_ID", 5}, {"VOLGRP_D1", "2026-03-01"}},
                                Record{{"VOLGRP_ID", 6}, {"VOLGRP_D1", "2026-03-02"}, {"VOLGRP_D2", "2026-03-08"}}}},
         {"result_vol", ValueList{point(1, 7, at("12:00"), 0.3), point(1, 7, at("08:00") + 30, 0.5),
                                  point(1, 7, at("20:00"), 70), point(6, 7, at("15:00"), 0.2)}}});

    // The first point lies at 08:00:30, so 08:00 still has the full volume that holds before it,
    // and 08:01 gets 0.5.
    EXPECT_EQ(masterVolumeAt(schedule, SUNDAY, at("08:00")), 1);
    EXPECT_EQ(masterVolumeAt(schedule, SUNDAY, at("08:01")), 0.5);
    EXPECT_EQ(masterVolumeAt(schedule, SUNDAY, at("12:00")), 0.3);
    EXPECT_EQ(masterVolumeAt(schedule, SUNDAY, at("20:00")), 1) << "never above full volume";
    EXPECT_EQ(masterVolumeAt(schedule, SUNDAY.addDays(-1), at("13:00")), 1) << "a day without points";
    // Group 6 replaces group 1 entirely on this day: group 1 would give 0.3 at 13:00, but group 6
    // has no point before 15:00.
    EXPECT_EQ(masterVolumeAt(schedule, SUNDAY.addDays(7), at("13:00")), 1) << "the last day of the dated group";
    EXPECT_EQ(masterVolumeAt(schedule, SUNDAY.addDays(7), at("15:00")), 0.2);
}

TEST(Rules, FixedMessages) {
    const auto slot = [](int group, int day, int time) {
        // The messages are expected although their slots carry 0 in CCMGD_ENABLED, so that field
        // does not decide what is due.
        return Record{{"CCMGD_MSGGRP_ID", group}, {"CCMGD_DAY", day}, {"CCMGD_HOUR", time}, {"CCMGD_ENABLED", "0"}};
    };
    const auto message = [](const char* name, int position, const ValueList& periods) {
        return Record{{"CCMG_POS", position},
                      {"MED_SERVER", "m"},
                      {"MED_BASEDIR", "d/"},
                      {"MED_NAME", name},
                      {"periods", periods}};
    };
    const int noon = at("12:00");
    CCMsgs messages;
    // b.mp3 is listed first but has position 2, so a.mp3 must come before it. Its slots at noon
    // and 30 s later share a minute and must yield it once.
    messages.load(
        {{"grps_msg", ValueList{Record{{"MSGGRP_ID", 6}, {"MSGGRP_D1", "2026-03-08"}, {"MSGGRP_D2", "2026-03-08"}}}},
         {"result_msg", ValueList{message("b.mp3", 2, {slot(1, 1, noon), slot(1, 1, noon + 30)}),
                                  message("a.mp3", 1, {slot(1, 1, noon)}), message("", -1, {slot(1, 1, noon)}),
                                  message("dated.mp3", 3, {slot(6, 1, noon)})}}});
    const auto due = [&](QDate day, int time) {
        QStringList sources;
        for (const Shared<QueueItem>& entry : messagesDueAt(messages, day, time))
            sources.append(entry->type + ' ' + entry->source);
        return sources;
    };

    EXPECT_THAT(due(SUNDAY, noon), ElementsAre("msg http://m/medias/d/a.mp3", "msg http://m/medias/d/b.mp3"));
    EXPECT_THAT(due(SUNDAY, noon + 60), IsEmpty());
    EXPECT_THAT(due(SUNDAY.addDays(1), noon), IsEmpty());
    EXPECT_THAT(due(SUNDAY.addDays(7), noon), ElementsAre("msg http://m/medias/d/dated.mp3"));
}

TEST(Rules, GridThatPlaysASource) {
    const auto element = [](int grid, int radio, const char* monday) {
        return Record{{"CCM_MODGRP_ID", grid}, {"CCM_RAD_ID", radio}, {"CCM_D2", monday}};
    };
    CCModels grids;
    grids.load({{"groupes", ValueList{Record{{"MODGRP_ID", 1}, {"MODGRP_LABEL", "defaut"}},
                                      Record{{"MODGRP_ID", 2}, {"MODGRP_LABEL", "Summer"}}}},
                {"result_modeles",
                 ValueList{element(1, 10, "000"), element(2, 10, "010"), element(1, 11, "000"), element(9, 12, "1")}}});

    // Radio 10 is in both grids, but only the mask "010" has an hour set, so the second grid is
    // named. Grid 9 has no group record, hence " ? ".
    EXPECT_EQ(gridPlaying(grids, &CCModelItem::rad_id, 10), "Summer");
    EXPECT_EQ(gridPlaying(grids, &CCModelItem::rad_id, 11), "");
    EXPECT_EQ(gridPlaying(grids, &CCModelItem::rad_id, 12), " ? ");
    EXPECT_EQ(gridPlaying(grids, &CCModelItem::amb_id, 10), "");
}

TEST(Rules, OnlyWebAddressesOfTheMediaDomainMayBePlayed) {
    for (const char* ours : {"http://a.media.test/x.mp3", "https://A.b.Media.test:8080/100% é.mp3"})
        EXPECT_EQ(checkMediaSource(ours, ".media.test"), MediaSource::Accepted) << ours;
    for (const char* noAddress : {"", "x.mp3", "a.media.test/x.mp3"})
        EXPECT_EQ(checkMediaSource(noAddress, ".media.test"), MediaSource::NoAddress) << noAddress;
    // The domain must end the host itself, not a path, query, fragment or user name. Its leading
    // dot keeps notmedia.test out, and the scheme must be present and a web one.
    for (const char* foreign :
         {"http://elsewhere/a.media.test/x.mp3", "http://a.media.test:80@elsewhere/", "http://elsewhere?.media.test/",
          "http://elsewhere#.media.test/", "http://elsewhere\\.media.test/", "http://notmedia.test/",
          "http://a.media.test.elsewhere/", "file://a.media.test/etc/passwd", "//a.media.test/x.mp3"})
        EXPECT_EQ(checkMediaSource(foreign, ".media.test"), MediaSource::Foreign) << foreign;
    EXPECT_EQ(checkMediaSource("http://anywhere/x.mp3", ""), MediaSource::Foreign);
}

} // namespace
} // namespace tessarune
