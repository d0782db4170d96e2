/*
 * Checks the weekly schedules: which model, message group, advert slot or volume point applies on
 * a given day and hour, and in what order lists come out. Most tests load a schedule from records
 * through load(), then compare the ids it yields with the expected order. Days are numbered 1 to
 * 7, starting on Sunday except for volume points, which start on Monday, so a mixed-up numbering
 * shifts results by a day. Hours are kept as masks, one character for each hour from 0.
 */
#include "models/CCModels.h"
#include "models/CCMsgs.h"
#include "models/CCPubs.h"
#include "models/CCRadios.h"
#include "models/CCVols.h"
#include "models/TimeRules.h"
#include "support/Testing.h"

namespace tessarune::test {
namespace {

using testing::ElementsAre;

// Takes a list of pointers to anything with an id and keeps the order. Each entry is dereferenced,
// so none may be null.
template <class Records>
QList<int> idsOf(const Records& records) {
    QList<int> ids;
    for (const auto& record : records)
        ids.append(record->id);
    return ids;
}

TEST(Weekdays, SundayIsFirstExceptForVolumePoints) {
    // 1 March 2026 is a Sunday, the day on which the two numberings lie furthest apart: 1 against
    // 7. The loop then converts a whole week; the Monday after it, for instance, goes from 2 to 1.
    const QDate sunday(2026, 3, 1);
    EXPECT_EQ(sundayFirstDay(sunday), 1);
    EXPECT_EQ(mondayFirstDay(sunday), 7);
    for (int days = 0; days < 7; ++days)
        EXPECT_EQ(toMondayFirst(sundayFirstDay(sunday.addDays(days))), mondayFirstDay(sunday.addDays(days)));
}

TEST(CCModelItem, IsEditedAndSavedOneDayAtATime) {
    // The mask has 11 characters instead of 24, with hours 9 and 10 set; the hours past its end
    // count as off. Until a day is selected, hour() answers false.
    CCModelItem element({{"CCM_ID", "3"}, {"CCM_RAD_ID", "5"}, {"CCM_MODGRP_ID", "8"}, {"CCM_D2", "00000000011"}});
    QStringList changed;
    QObject::connect(&element, &CCModelItem::propertyChange, [&](const QString& name) { changed.append(name); });
    EXPECT_FALSE(element.hour(9));

    element.selectRecordsetForDay(2);
    EXPECT_TRUE(element.hour(9));
    element.setHour(9, false);
    // Setting an hour to the value it already has must not signal again, so the list holds "h9"
    // once.
    element.setHour(9, false);
    EXPECT_THAT(changed, ElementsAre("h9"));
    // The selected day alone is sent, filled up to 24 characters, with DAY_FIELD naming its
    // column. Hour 9 is cleared, which leaves the 1 at index 10.
    EXPECT_EQ(wireForm(element.object()), wireForm(Record{{"id", 3},
                                                          {"ccr_id", 0},
                                                          {"rad_id", 5},
                                                          {"amb_id", 0},
                                                          {"modgrp_id", 8},
                                                          {"value", "000000000010000000000000"},
                                                          {"DAY_FIELD", "CCM_D2"}}));

    // Day 5 is empty, but hasProgrammation looks beyond the selected day and still finds hour 10
    // of day 2.
    element.selectRecordsetForDay(5);
    EXPECT_FALSE(element.hasAnyHour());
    EXPECT_TRUE(Tools::hasProgrammation(element));
    element.selectRecordsetForDay(2);
    // This clears the last hour left in the week. The answer turns false only if clearing hour 9
    // outlasted the change of day.
    element.setHour(10, false);
    EXPECT_FALSE(Tools::hasProgrammation(element));
}

TEST(CCModelItem, TakesKindAndLabelFromItsSource) {
    // The radio id decides the kind before the ambiance id does, and RAD_TYPE refines it, with
    // "radio" when it is absent. The label follows another order: AMB_LABEL comes before the
    // radio's names, so the fifth case is a "radio" labelled "A". An empty RADE_NAME still
    // replaces RAD_NAME; a null one does not.
    const struct {
        Record record;
        Value type, label;
    } cases[] = {
        {{{"CCM_RAD_ID", 1}, {"RAD_TYPE", "radio_tq"}, {"RAD_NAME", "R"}}, "radio", "R"},
        {{{"CCM_RAD_ID", 1}, {"RAD_TYPE", "radio_genre"}, {"RAD_NAME", "R"}, {"RADE_NAME", ""}}, "genre", ""},
        {{{"CCM_RAD_ID", 1}, {"RAD_TYPE", "radio_client"}, {"RAD_NAME", "R"}, {"RADE_NAME", {}}}, "ruzizi", "R"},
        {{{"CCM_AMB_ID", 2}, {"AMB_LABEL", "A"}, {"RAD_NAME", "R"}}, "ambiance", "A"},
        {{{"CCM_RAD_ID", 1}, {"CCM_AMB_ID", 2}, {"AMB_LABEL", "A"}, {"RAD_NAME", "R"}}, "radio", "A"},
        {{{"CCM_ID", 1}}, {}, {}},
    };
    for (const auto& [record, type, label] : cases) {
        const CCModelItem element(record);
        EXPECT_EQ(Value(element.type()), type) << testing::PrintToString(record);
        EXPECT_EQ(Value(element.label), label) << testing::PrintToString(record);
    }
}

TEST(CCMsgs, TheFirstGroupWithBothDatesAroundTheDayIsInForce) {
    const auto group = [](int id, const char* d1, const char* d2) {
        return Record{{"MSGGRP_ID", id}, {"MSGGRP_D1", d1}, {"MSGGRP_D2", d2}};
    };
    CCMsgs messages;
    // Group 2 has a zero start date and so is never in force. Groups 3 and 4 share 8 March, where
    // the earlier one in the list wins.
    messages.load({{"grps_msg", ValueList{group(2, "0000-00-00", "2026-12-31"), group(3, "2026-03-02", "2026-03-08"),
                                          group(4, "2026-03-08", "2026-03-09")}}});

    // Group 1 is not among the records: loading puts it in front by itself.
    EXPECT_THAT(idsOf(messages.lst_groupes), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(messages.getGroupActif({2026, 3, 1}), nullptr);
    // On days 1 and 10 no group applies: getGroupActif gives null, while groupIdInForce falls back
    // to 1.
    for (const auto& [day, id] : {std::pair{1, 1}, {2, 3}, {8, 3}, {9, 4}, {10, 1}})
        EXPECT_EQ(groupIdInForce(messages.lst_groupes, {2026, 3, day}), id) << day;
}

TEST(CCMsgs, StaySortedAndKnowTheShopsOwnRecordings) {
    const auto message = [](int id, int pos, const char* label, const char* folder) {
        return Record{{"CCMG_ID", id}, {"CCMG_POS", pos}, {"MED_LABEL", label}, {"MED_BASEDIR", folder}};
    };
    CCMsgs messages;
    // Positions compare as numbers, 9 before 10, and equal positions are settled by label, so
    // message 3 ("A") precedes message 2 ("Z").
    messages.load({{"result_msg", ValueList{message(1, 10, "B", "mp3_clients/message/ab/"), message(2, 9, "Z", "x/"),
                                            message(3, 9, "A", "mp3_clients/message/cd/")}}});
    // Appended after loading, the placeholder must still come first because of its position -1.
    // Without media it has no folder to look at, and list_client() has to pass over it.
    const auto placeholder = std::make_shared<CCMsgItem>();
    placeholder->pos = -1;
    placeholder->media = nullptr;
    messages.list.append(placeholder);

    EXPECT_THAT(idsOf(messages.list), ElementsAre(0, 3, 2, 1));
    EXPECT_THAT(idsOf(messages.list_client()), ElementsAre(3, 1));
}

TEST(CCPubs, SlotsAreLabelledByTheirKindAndSortedByKindThenFolder) {
    // Each slot carries every possible label, so the one that comes out shows which its kind
    // picked: the folder for "dir", the media's for "mp3", the tag's for "sql" and its own for an
    // unknown kind.
    const auto slot = [](int id, const char* type, const char* folder) {
        return Record{{"CCP_ID", id},       {"CCP_TYPE", type},    {"CCP_REP_PATH", folder}, {"CCP_TAGSQL_NAME", "tag"},
                      {"CCP_LABEL", "own"}, {"MED_LABEL", "media"}};
    };
    CCPubs pubs;
    pubs.load({{"result_pubs", ValueList{slot(1, "xov", ""), slot(2, "sql", ""), slot(3, "mp3", ""),
                                         slot(4, "dir", "a/z/"), slot(5, "dir", "b/c/")}}});
    QStringList labels;
    for (const auto& item : pubs.list)
        labels.append(item->label);
    // Comparing whole paths upwards would put "a/z/" first; the expected order has "b/c/" before
    // it.
    EXPECT_THAT(labels, ElementsAre("b/c/", "a/z/", "media", "tag", "own"));
}

TEST(CCPubs, ASlotHoldsInItsPeriodsOrAlwaysWithoutAny) {
    // A bound left out does not limit: the mornings have no start date and no weekday, the Sunday
    // nights no closing hour. Here the closing hour is excluded, so 8 to 12 ends before 12, unlike
    // isInHourWindow, which includes it.
    const Record mornings{{"CCPD_CCP_ID", 1}, {"CCPD_H1", 8}, {"CCPD_H2", 12}, {"CCPD_D2", "2026-03-02"}};
    const Record sundayNights{{"CCPD_CCP_ID", 1}, {"CCPD_H1", 20}, {"CCPD_DAY", 1}};
    CCPubs pubs;
    pubs.load({{"result_pubs_dates", ValueList{mornings, sundayNights}}});
    const CCPubItem slot({{"CCP_ID", 1}});

    // 2 March is a Monday and the last day of the mornings, so hour 9 on the 3rd fails. The 8th is
    // a Sunday, day 1, and one matching period is enough; the 7th is a Saturday.
    const std::tuple<int, int, bool> moments[] = {{2, 7, false}, {2, 8, true},  {2, 11, true}, {2, 12, false},
                                                  {3, 9, false}, {8, 23, true}, {7, 23, false}};
    for (const auto& [day, hour, holds] : moments)
        EXPECT_EQ(pubs.holdsAt(slot, {2026, 3, day}, hour), holds) << day << " " << hour;
    EXPECT_TRUE(pubs.holdsAt(CCPubItem({{"CCP_ID", 2}}), {2026, 3, 2}, 3));
}

TEST(CCVols, GivesThePointsOfOneGroupAndDayByTime) {
    const auto point = [](int id, int group, int day, const char* time) {
        return Record{{"CCV_ID", id}, {"CCV_VOLGRP_ID", group}, {"CCV_DAY", day}, {"CCV_TIME", time}};
    };
    CCVols schedule;
    schedule.load({{"result_vol", ValueList{point(1, 1, 7, "64800"), point(2, 2, 7, "0"), point(3, 1, 1, "0"),
                                            point(4, 1, 7, "7559")}}});
    // Day 7 is a Sunday here. Times sort as numbers, so 7559 comes before 64800, which text order
    // would reverse. 7559 seconds are 2 h 5 min 59 s, and the seconds are dropped.
    const auto points = schedule.pointsOf(1, 7);
    EXPECT_THAT(idsOf(points), ElementsAre(4, 1));
    EXPECT_EQ(points.first()->getFormatedHour(), "2h05");
}

TEST(CCVolumeItem, SendsItsVolumeAndItsWeekdayAsRealsEvenWhenWhole) {
    // Volume and weekday arrive as the text of whole numbers and must leave as 1.0 and 7.0. AMF
    // marks a whole real differently from an integer, so the other members have to stay integers.
    const CCVolumeItem point({{"CCV_ID", "5"},
                              {"CCV_VOLGRP_ID", "2"},
                              {"CCV_CLIENTID", 7},
                              {"CCV_TIME", "28800"},
                              {"CCV_VOLUME", "1"},
                              {"CCV_DAY", "7"}});
    EXPECT_EQ(
        wireForm(point.object()),
        wireForm(Record{{"id", 5}, {"volgrp_id", 2}, {"clientid", 7}, {"time", 28800}, {"volume", 1.0}, {"day", 7.0}}));
}

TEST(Selector, ShowsTheItemsOfOneModelOnOneDay) {
    const auto radios = std::make_shared<CCRadios>();
    const auto radio = std::make_shared<CCRadioItem>(Record{{"RAD_NAME", "Jazz"}});
    radios->listRadioItems.append(radio);
    // RAD_NAME in these records is the label of the model item, not the name of the radio that
    // holds it. The second item belongs to the same model as the first but has no hour on day 3.
    for (const auto& [id, model, mask] : {std::tuple{1, "Normal", "01"}, {2, "Normal", ""}, {3, "Sales", "11"}}) {
        radio->listModelItems.append(std::make_shared<CCModelItem>(
            Record{{"CCM_ID", id}, {"CCM_RAD_ID", id}, {"RAD_NAME", model}, {"CCM_D3", mask}}));
    }

    Selector selector(radios);
    selector.setJour(3);
    // No model was chosen, and the items shown are those of "Normal", the first one. Item 2 stays
    // until the filter asks for items with hours.
    EXPECT_THAT(idsOf(selector.selectorItems), ElementsAre(1, 2));
    selector.setFilterShowOnlySelected(true);
    EXPECT_THAT(idsOf(selector.selectorItems), ElementsAre(1));
    // The mask "01" of item 1 sets hour 1 alone, so asking for 1 finds its radio, and asking for 0
    // finds nothing and gives 0.
    EXPECT_EQ(selector.getSelectedRadioName(1), "Jazz");
    EXPECT_EQ(selector.getSelectedRadioId(0), 0);
    // Two items share "Normal", yet the name is listed once.
    EXPECT_EQ(radio->ModelsNames(), (PickList{{"Normal", "Normal"}, {"Sales", "Sales"}}));
}

} // namespace
} // namespace tessarune::test
