/*
 * Sends editing requests to the service, then checks the edits in later answers or in the tables
 * of service.database(). Most tests go through ServiceTest::ok, which itself fails when the code
 * is not OK; calls that must be refused use service.call and look at the code. The last test works
 * without the fixture, because it has to destroy a Service and build another over the same folder.
 */
#include "demo/ServiceTest.h"

#include "demo/Service.h"
#include "support/Paths.h"

#include <QTemporaryDir>

namespace tessarune::demo {
namespace {

using namespace testing;
using Editing = ServiceTest;
using DemoShop::CLIENT_ID;

TEST_F(Editing, OnlyAnActiveAccountWithItsPasswordLogsIn) {
    const auto login = [&](const char* name, const char* password) {
        return ok("loadCCConfig", Record{{"login", name}, {"pass", password}, {"player_langue", "es"}})["result"];
    };
    // A refused login is still answered with code OK, or ok() would fail here. The refusal lies in
    // the result, compared whole: actif "0" and the requested language, with no other account
    // field.
    const Value refused = Record{{"actif", "0"}, {"CCC_PLAYER_LANGUE", "es"}};
    EXPECT_EQ(login(DemoShop::LOGIN, "wrong"), refused);
    EXPECT_EQ(login(Sibling::INACTIVE, DemoShop::PASSWORD), refused);

    const Value shop = login(DemoShop::LOGIN, DemoShop::PASSWORD);
    EXPECT_EQ(shop["CCC_ID"], "101");
    EXPECT_THAT(column(shop["favoris"], "LABEL"), AllOf(SizeIs(5), Each(Ne(""))));
    EXPECT_EQ(shop["ar_niv_acces"], ValueList());
    EXPECT_THAT(column(login(Sibling::MANAGER, DemoShop::PASSWORD)["ar_niv_acces"], "CCC_LOGIN"), Contains("demo"));
}

TEST_F(Editing, CopiesOfADayCountWeekdaysEachInTheirOwnWay) {
    // The same two day names give different numbers. Volumes count Monday as 1 and Sunday as 7, so
    // a copy from day 7 ends on days 7 and 1. Messages count Sunday as 1 and Monday as 2, so a
    // copy from day 4 ends on 4, 2 and 1.
    const Record copy{{"days_dest", "lundi,dimanche,"}, {"client_id", CLIENT_ID}, {"grp_id", 1}};
    ok("saveCCVolNew",
       Record{{"id", 0}, {"clientid", CLIENT_ID}, {"volgrp_id", 1}, {"day", 7}, {"time", 60}, {"volume", 0.25}});
    ok("dupliqueVolume", joined(copy, {{"day_source", 7}}));
    const Table points = service.database().volumePoints;
    // Sunday is both source and destination here, and its point must neither vanish nor double.
    EXPECT_THAT(column(listOf(points.where({{"CCV_TIME", 60}})), "CCV_DAY"), UnorderedElementsAre("7", "1"));
    // Equal counts show that Monday ends up with as many points as Sunday, with no surplus left
    // from before the copy.
    EXPECT_EQ(points.where({{"CCV_DAY", 1}}).size(), points.where({{"CCV_DAY", 7}}).size());

    ok("saveCCMsgsNew", Record{{"id", 0}, {"ccmg_id", 13001}, {"msggrp_grp_id", 1}, {"day", 4}, {"hour", 60}});
    ok("dupliqueMsg", joined(copy, {{"day_source", 4}}));
    EXPECT_THAT(column(listOf(service.database().messageSlots.where({{"CCMGD_HOUR", 60}})), "CCMGD_DAY"),
                UnorderedElementsAre("4", "2", "1"));
}

TEST_F(Editing, ADuplicateJoinsARuziziOnlyWhenForced) {
    const Value id = ok("saveRuZizi", Record{{"id", 0}, {"clientid", CLIENT_ID}, {"name", "Essai"}})["id"];
    // Tells whether the track joined: the answer stays OK either way, and a track turned away is
    // listed in not_added.
    const auto add = [&](int track, bool force) {
        return ok("ruZiziAddMedia", Record{{"media", Record{{"id", track}}},
                                           {"radios", ValueList{Record{{"id", id}}}},
                                           {"force", force}})["not_added"]
            .toList()
            .isEmpty();
    };
    const auto tracks = [&] { return ok("ruZiziLoadPlaylist", Record{{"id", id}})["result"]; };
    EXPECT_TRUE(add(1001, false));
    EXPECT_TRUE(add(1002, false));
    EXPECT_FALSE(add(1001, false));
    EXPECT_TRUE(add(1001, true));
    EXPECT_THAT(column(tracks(), "MED_ID"), ElementsAre("1001", "1002", "1001"));

    // The list of moves is wrapped in a Value so that it arrives as one argument. The entry is
    // named by its PL_ID because MED_ID 1001 occurs twice. Position 10 lies past the end of the
    // three entries, so 1002 goes from the middle to last.
    ok("ruZizisReorderPlaylist",
       ValueList{Value(ValueList{Record{{"pl_id", column(tracks(), "PL_ID")[1]}, {"pl_position", 10}}})});
    EXPECT_THAT(column(tracks(), "MED_ID"), ElementsAre("1001", "1001", "1002"));
}

TEST_F(Editing, TheSearchAppliesEachFilter) {
    const auto find = [&](const Record& filters) {
        return ok("findMP3", joined({{"clientid", CLIENT_ID}, {"sensible_en", true}}, filters))["result"];
    };
    // Each() also holds for an empty list, so a filter that finds nothing would pass without the
    // Not(IsEmpty()) part.
    const auto only = [](const auto& matcher) { return AllOf(Not(IsEmpty()), Each(matcher)); };
    // The search ignores case and accents: "ELISE aubepin" has to find "Élise Aubépin".
    EXPECT_THAT(column(find({{"find", "ELISE aubepin"}}), "MED_ARTIST"), only("Élise Aubépin"));
    EXPECT_THAT(column(find({{"style", "rythme & blues"}}), "MED_STYLE"), only(";rythme & blues;"));
    // Asking for downtempo may also bring lovetempo tracks, so both values are accepted.
    EXPECT_THAT(column(find({{"tempo", ValueList{"downtempo"}}}), "MED_TEMPO"), only(AnyOf("downtempo", "lovetempo")));
    EXPECT_THAT(column(find({{"langues", ValueList{"espagnol"}}}), "MED_LANGUE"), only("espagnol"));
    EXPECT_THAT(column(find({{"sexe", ValueList{"homme"}}}), "MED_SEXE"), only("homme"));
    EXPECT_THAT(column(find({{"years", "2018,2019"}}), "MED_YEAR"), only(AnyOf("2018", "2019")));
    EXPECT_THAT(column(find({{"hit", "hit"}}), "MED_AUXTAG"), only(";hit;"));
    EXPECT_EQ(find({{"duree1", 2}}), ValueList());
    // An empty duree1 sets no limit, and a duree2 of 2 leaves out no demo track, so the result
    // equals that of an unfiltered search.
    EXPECT_EQ(find({{"duree1", ""}, {"duree2", 2}}), find({}));
    EXPECT_LT(find({{"sensible_en", false}}).toList().size(), find({}).toList().size());
    // Blacklisted tracks are still found by the search and marked in BLACKLIST; exactly one techno
    // track carries the mark.
    EXPECT_EQ(column(find({{"style", "techno"}}), "BLACKLIST").count("1"), 1);
}

TEST_F(Editing, AnAccountCopyCanBeRepeatedAndIsAllOrNothing) {
    const int target = service.database().accounts.first({{"CCC_LOGIN", Sibling::EMPTY}})["CCC_ID"].toInt();
    const auto copyTo = [&](const ValueList& logins) {
        const Record request{{"ccc_id_source", DemoShop::ID},
                             {"ar_client_logins", logins},
                             {"ambiances", "1"},
                             {"messages_fixes", "1"},
                             {"annonces", "0"},
                             {"blacklist", "1"},
                             {"volumes", "1"}};
        return service.call("toolAccountCopy", {request})["code"];
    };
    const Record source = configuration();
    const Record before = configuration(target);
    // The valid login comes first and the unknown one second, so the unchanged configuration below
    // shows that the first account was not left changed when the second one failed.
    EXPECT_EQ(copyTo({Sibling::EMPTY, "nobody"}), "ERR");
    EXPECT_EQ(configuration(target), before);

    EXPECT_EQ(copyTo({Sibling::EMPTY}), "OK");
    // The second copy must succeed too, and the comparisons below are made after both, so a copy
    // that added its rows to those of the first would show up as doubled entries.
    EXPECT_EQ(copyTo({Sibling::EMPTY}), "OK");
    const Record after = configuration(target);
    EXPECT_EQ(column(after["lst_ambiances"], "AMB_LABEL"), column(source["lst_ambiances"], "AMB_LABEL"));
    EXPECT_EQ(column(after["result_vol"], "CCV_TIME"), column(source["result_vol"], "CCV_TIME"));
    // Copied volume points have to refer to the groups of the target account; keeping the source's
    // group ids would tie the two accounts together.
    EXPECT_THAT(column(after["result_vol"], "CCV_VOLGRP_ID"), Each(AnyOfArray(column(after["grps_vol"], "VOLGRP_ID"))));
    EXPECT_THAT(playlist({{"ccc_id", target}, {"hour", 21}, {"date", "2026-03-23"}})["fix"].toList(), SizeIs(2));
    EXPECT_EQ(after["result_pubs"], ValueList());
    EXPECT_EQ(configuration(), source);
}

TEST_F(Editing, TheDefaultGroupStaysAndAnotherGoesWithItsRows) {
    // The member pointers let one loop run the same checks on volume groups and message groups,
    // which live in different tables under different column names.
    const struct {
        const char* method;
        Table Database::*groups;
        Table Database::*rows;
        const char* groupColumn;
    } kinds[] = {{"delCCVolGroup", &Database::volumeGroups, &Database::volumePoints, "CCV_VOLGRP_ID"},
                 {"delCCMsgGroup", &Database::messageGroups, &Database::messageSlots, "CCMGD_MSGGRP_ID"}};
    for (const auto& kind : kinds) {
        const auto rowsOf = [&](const Value& group) {
            return (service.database().*kind.rows).where({{kind.groupColumn, group}}).size();
        };
        // Counted before the refused deletion and compared after both deletions, so rows lost from
        // the default group are noticed in either case.
        const qsizetype defaultRows = rowsOf(DEFAULT_GROUP);
        EXPECT_EQ(service.call(kind.method, {Record{{"id", DEFAULT_GROUP}}})["code"], "ERR") << kind.method;
        EXPECT_EQ(rowsOf(DEFAULT_GROUP), defaultRows) << kind.method;

        const Value other = (service.database().*kind.rows).rows().last()[kind.groupColumn];
        // If the last row belonged to the default group, the deletion below would be the refused
        // case again, so the test stops here.
        ASSERT_NE(other.toInt(), DEFAULT_GROUP) << kind.method;
        ok(kind.method, Record{{"id", other}});
        EXPECT_TRUE((service.database().*kind.groups).find(other).isEmpty()) << kind.method;
        EXPECT_EQ(rowsOf(other), 0) << kind.method;
        EXPECT_EQ(rowsOf(DEFAULT_GROUP), defaultRows) << kind.method;
    }
}

TEST(DemoState, IsStillThereAfterARestart) {
    const QTemporaryDir folder;
    // The temporary folder is declared before the service and outlives both instances, which is
    // how the second one finds the state of the first.
    const Service::Options options{.folder = folder.path(), .mediaFolder = test::buildPath("demo-media")};
    const auto addGrid = [](Service& service) {
        return service.answer({SERVICE_NAME, "saveCCModelGroup", {Record{{"id", 0}, {"label", "Noël"}}}})["last_id"];
    };
    std::optional<Service> service(options);
    const Value kept = addGrid(*service);
    const Value deleted = addGrid(*service);
    service->answer({SERVICE_NAME, "delCCModelGroup", {Record{{"id", deleted}}}});
    // This is a copy, so it stays valid when emplace destroys the service it came from.
    Database before = service->database();

    // emplace destroys the old Service before it constructs the new one, so the two never have the
    // folder open together.
    service.emplace(options);
    Database after = service->database();
    for (int i = 0; i < before.tables().size(); ++i)
        EXPECT_EQ(after.tables()[i]->rows(), before.tables()[i]->rows());
    EXPECT_EQ(after.grids.find(kept)["MODGRP_LABEL"], "Noël");
    // An id stays used up after its row is deleted, even across a restart. If the two grids got
    // ids 5 and 6 and 6 was deleted, taking the highest remaining id plus one would hand out 6
    // again.
    EXPECT_NE(addGrid(*service), deleted);
}

} // namespace
} // namespace tessarune::demo
