/*
 * Checks what the editors look up: clashes of names and dates, rows for one group and day,
 * descriptions by language, blacklist marks and sub-genres. The fixture logs in to a demo shop, so
 * its tests start with a configuration; the last test builds its own Shop to run without one.
 * Where a test needs its own answers, it sets them on the service first, then calls the core, and
 * reads the recorded payloads after settle().
 */
#include "controllers/Controller.h"
#include "controllers/editing/NewRecords.h"
#include "events/Commands.h"
#include "models/CCConfig.h"
#include "support/rig/Shop.h"

namespace tessarune::test {
namespace {

using namespace RadioEvents;
using testing::ElementsAre;
using testing::IsEmpty;

// The field may be a member pointer or a lambda: std::invoke takes both, and reaches members
// through smart pointers too. Decaying the result type makes the list hold copies, not references
// into the records.
template <class Records, class Field>
auto column(const Records& records, Field field) {
    QList<std::decay_t<std::invoke_result_t<Field, decltype(*records.begin())>>> values;
    for (const auto& record : records)
        values.append(std::invoke(field, record));
    return values;
}

struct LookUps : testing::Test {
    LookUps() { shop.logIn(); }

    void answerWith(const char* method, const ValueList& rows) {
        shop.service.answer(method, Record{{"code", "OK"}, {"result", rows}});
    }

    Shop shop;
    RadioCore& core = shop.core();
};

TEST_F(LookUps, ANameIsTakenWhateverItsCaseExceptByItsOwner) {
    EXPECT_FALSE(core.GridCheckName(CCModelGroupeItem(), "DEFAUT"));
    EXPECT_FALSE(core.GridCheckName(*core.cc_models->lstModelsGroupes.findById(8007), "RYTHME D'ÉTÉ"));
    EXPECT_TRUE(core.GridCheckName(*core.cc_models->lstModelsGroupes.findById(8006), "RYTHME D'ÉTÉ"));
    EXPECT_FALSE(core.RuziziCheckName(Radio(), "coups de CŒUR"));
    // The trailing space alone makes this name free: case is ignored, but spaces are not trimmed.
    EXPECT_TRUE(core.RuziziCheckName(Radio(), "Coups de cœur "));
    EXPECT_FALSE(core.AmbianceCheckName(AmbianceItem(), "élégance"));
    EXPECT_FALSE(core.msgfixCheckMessageGroupName(*newGroup<CCMsgsGroupeItem>(), "Defaut"));

    EXPECT_TRUE(core.GridIsEmpty(CCModelGroupeItem()));
    EXPECT_FALSE(core.GridIsEmpty(*core.cc_models->lstModelsGroupes.findById(8006)));
}

TEST_F(LookUps, APeriodMayNotShareADayWithAnotherDatedGroup) {
    const QString clash = "La période sélectionnée coïncide avec Nocturnes d'été (23/03/2026 - 29/03/2026)";
    // The dated group runs from the 23rd to the 29th and both ends count: 1-22 and 30-31 are free,
    // while 1-23 and 29-31 share one day with it and clash.
    const std::tuple<int, int, bool> periods[] = {{1, 22, false}, {1, 23, true},  {24, 25, true},
                                                  {1, 31, true},  {29, 31, true}, {30, 31, false}};
    for (const auto& [first, last, clashes] : periods)
        EXPECT_EQ(core.msgfixCheckDateOverLaps({2026, 3, first}, {2026, 3, last}), clashes ? clash : "")
            << first << "-" << last;
    // Passing the group itself leaves it out of the comparison, so its own dates are no clash.
    EXPECT_EQ(core.msgfixCheckDateOverLaps({2026, 3, 1}, {2026, 3, 31}, core.cc_msgs->lst_groupes.at(1).get()), "");

    const auto usual = core.cc_vols->lst_groupes.findById(1);
    // Group 1 gets a day inside the tested period, yet group 10001 meets no clash, so dates on
    // group 1 do not count. The new group does clash, through the dates passed in, as its own lie
    // in May.
    usual->d1 = usual->d2 = {2026, 3, 1};
    EXPECT_EQ(core.checkVolumesDateOverLaps(*core.cc_vols->lst_groupes.findById(10001), {2026, 3, 1}, {2026, 4, 1}),
              "");
    EXPECT_NE(core.checkVolumesDateOverLaps(*newGroup<CCVolGroupeItem>(), {2026, 3, 1}, {2026, 4, 1}), "");
}

TEST_F(LookUps, EditorsGetTheRowsOfOneGroupAndDayInOrderOfTime) {
    // Asking for day 1 returns points whose own day is 7: the argument and the stored field number
    // the week differently.
    const auto points = core.VolumesGetDataProvider(*core.cc_vols->lst_groupes.findById(10001), 1);
    EXPECT_THAT(column(points, &CCVolumeItem::day), ElementsAre(7, 7));

    const auto rows = core.msgfixGetDataProvider(*core.cc_msgs->lst_groupes.at(0), 7);
    EXPECT_THAT(column(rows, &CCMsgItem::med_id), ElementsAre(501, 581, 504, 502, 503));
    EXPECT_EQ(rows[1]->getHour() * 100 + rows[1]->getMin(), 1130);
    const auto message = core.cc_msgs->list.findById(rows[1]->id);
    EXPECT_EQ(rows[1]->media, message->media);
    EXPECT_THAT(rows[1]->list_CCMsgsPeriods.items(), ElementsAre(message->list_CCMsgsPeriods.at(5)));
}

TEST_F(LookUps, StylesAndDescriptions) {
    const auto ambiance = core.listAmbiances.findById(5005);
    const auto styles = RadioCore::get_ac_style({"asia", "mix"}, ambiance, true);
    ASSERT_EQ(styles.size(), 23);
    EXPECT_EQ(std::tie(styles[0].value, styles[0].amb), std::tuple("_all", nullptr));
    EXPECT_EQ(std::tie(styles[1].value, styles[1].amb), std::tuple("blues", ambiance));

    // Under es_ES the text after "es:" is chosen, up to the semicolon. The same id gives an empty
    // text when looked up as a suggestion.
    core.listRadiosGenre.findById(203)->info = "fr:Bonjour;es:Hola;";
    core.setLangue("es_ES");
    EXPECT_EQ(core.getGenreInfo(203), "Hola");
    EXPECT_EQ(core.getSuggestionInfo(203), "");
    EXPECT_EQ(core.getAmbianceInfo(5005), "Un réveil tout en douceur");
}

TEST_F(LookUps, ListedMediaSayWhetherTheyAreBlacklisted) {
    const ValueList rows{Record{{"MED_ID", 551}, {"MED_TITLE", "B"}, {"BLACKLIST", "0"}},
                         Record{{"MED_ID", 552}, {"MED_TITLE", "A"}, {"BLACKLIST", "1"}}};
    // All four methods answer with the same rows, so any difference between the lists below comes
    // from how each reply is handled.
    for (const char* method : {"findMP3", "findMP3Blacklist", "loadMediasForBL", "ruZiziLoadPlaylist"})
        answerWith(method, rows);
    Recorded found(core, FIND_MP3_RESULT), blacklist(core, FIND_MP3_BLACKLIST_RESULT),
        folder(core, MEDIAS_FOR_BL_LOADED);
    const auto ruzizi = core.listRuZizis.at(0);

    core.findMP3({});
    core.findMP3Blacklist();
    core.loadMediasBlackList(core.cc_pubs->list.at(0), nullptr);
    core.RuziziLoadPlaylist(ruzizi);
    core.account().setBlacklistFor(551, true);
    shop.settle();

    const auto marks = [](const auto& list) {
        return column(list, [](const auto& media) { return std::pair(media->id, media->blacklist); });
    };
    using testing::Pair;
    EXPECT_THAT(marks(found.payloads.at(0)), ElementsAre(Pair(551, false), Pair(552, true)));
    EXPECT_THAT(marks(column(ruzizi->playlist, &PlaylistItem::media)), ElementsAre(Pair(551, false), Pair(552, true)));
    // The blacklist ignores the BLACKLIST field and marks both rows, sorted by title: "A" (552)
    // before "B" (551). The folder ignores it too: 551 came with "0" but is marked, as
    // setBlacklistFor asked, and 552 came with "1" but is not.
    EXPECT_THAT(marks(blacklist.payloads.at(0)), ElementsAre(Pair(552, true), Pair(551, true)));
    EXPECT_THAT(marks(folder.payloads.at(0)), ElementsAre(Pair(551, true), Pair(552, false)));
    EXPECT_EQ(core.account().blacklistFullList.items(), folder.payloads.at(0));
}

TEST_F(LookUps, SubGenresAreAskedForOnTheirWindowOnlyAndComeSorted) {
    answerWith("listGenresForStyle", {"swing", "acid jazz"});
    Recorded genres(core, LIST_GENRES_FOR_STYLE_RESULT);
    EventDispatcher window;
    shop.engine().controller().registerCommand(window, Commands::LIST_GENRES_FOR_STYLE);

    // The core has no such command registered, so this first dispatch must ask for nothing; the
    // single payload below belongs to the window's dispatch.
    core.dispatch(Commands::LIST_GENRES_FOR_STYLE, {{"style", "jazz"}});
    window.dispatch(Commands::LIST_GENRES_FOR_STYLE, {{"style", "jazz"}});
    shop.settle();
    EXPECT_THAT(genres.payloads, ElementsAre(PickList{{"acid jazz", "acid jazz"}, {"swing", "swing"}}));
}

TEST(EditingBeforeTheConfiguration, FindsNothingAndLeavesNoHalfCollection) {
    // The fixture cannot serve here, because it logs in before the refusal could be set.
    Shop shop;
    RadioCore& core = shop.core();
    shop.start();
    core.saveConfigVolumes();
    shop.service.refuse("loadAllPlayerConfig");
    shop.logIn();
    EXPECT_THAT(shop.service.calls("updateCCConfigVols"), IsEmpty());

    EXPECT_THAT(core.VolumesGetDataProvider({}, 2), IsEmpty());
    EXPECT_THAT(core.msgfixGetDataProvider({}, 2), IsEmpty());
    EXPECT_EQ(core.msgfixCheckDateOverLaps({2026, 3, 1}, {2026, 3, 31}), "");
    Recorded saved(core, CC_MSGS_GROUP_SAVED);
    core.msgfixGroupSave(newGroup<CCMsgsGroupeItem>());
    shop.settle();
    // The group is still sent without a collection to put it in, with 0 as the second argument,
    // and the reply must not create cc_msgs.
    EXPECT_EQ(wireForm(shop.service.calls("saveCCMsgGroup").at(0).arguments.at(1)), wireForm(0));
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(core.cc_msgs, nullptr);
}

} // namespace
} // namespace tessarune::test
