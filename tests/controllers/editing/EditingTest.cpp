/*
 * Edits an account through the core of a running demo shop and checks what the player, the service
 * and a later login make of it. Operations return before their answer is there, so the tests send,
 * call `shop.settle()` and then look at the records, events or alerts. Beyond plain edits they
 * cover callers and records that disappear while an answer is on its way, equal or missing ids,
 * changes that affect what is playing now, and file deletion by script. The last test checks a
 * reboot on several systems.
 */
#include "controllers/editing/AccountView.h"
#include "controllers/editing/NewRecords.h"
#include "helpers/RequestHash.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"
#include "models/ServerPlaylistItem.h"
#include "support/rig/Shop.h"

namespace tessarune::test {
namespace {

using namespace RadioEvents;
using testing::ElementsAre;
using testing::IsEmpty;

// Each test gets its own shop, already logged in, so ids and edits do not carry over from one test
// to the next.
struct Editing : testing::Test {
    Editing() { shop.logIn(); }

    /// Hands a new record to a save operation and waits until it has its id.
    template <class T>
    Shared<T> saved(void (RadioCore::*save)(const Shared<T>&, const QObject*), const Shared<T>& record) {
        (core.*save)(record, nullptr);
        // The answer writes the id into the record that was passed in, so the same object can be
        // changed and saved again as an update.
        shop.settle();
        return record;
    }

    Shop shop;
    // Must be declared after `shop`, from which it is initialised. It refers to the player before
    // any `shop.restart()`; after a restart, go through `shop.core()`.
    RadioCore& core = shop.core();
};

TEST_F(Editing, AFreshLoginReadsBackEveryKindOfEdit) {
    // Kept to prove at the end that each kind of record in the view was really touched.
    const AccountView original = viewOf(core);

    // The copies of a day come first, for they reload what they touch and would hide a list that is out of step.
    core.dupliqueGrid(7, "semaine", *core.cc_models->lstModelsGroupes.at(0));
    core.dupliqueVolume(1, "mardi,", *core.cc_vols->lst_groupes.at(0));
    core.dupliqueMsgFixe(2, "dimanche,", *core.cc_msgs->lst_groupes.at(0));
    shop.settle();

    // The grid is saved first because the request for its elements needs a real id, and settled
    // again because the rows are built from elements that come with the answer.
    const auto grid = saved(&RadioCore::GridSave, newGroup<CCModelGroupeItem>());
    core.GridAddElements(addJazzRequest(grid->id));
    shop.settle();
    const auto rows = core.GridGetDataProvider(*grid, 4);
    rows[0]->setHour(9, true);
    core.GridSelectHour(*rows[0], 9, rows);
    grid->picnum = 7;
    core.GridSave(grid);
    core.GridDelModel(core.cc_models->lstModels.findById(9001));
    core.GridDel(core.cc_models->lstModelsGroupes.findById(8006));

    const auto point = newPoint();
    // The point can only name its group once that group has an id. The point is then saved twice,
    // first as new and then with another volume, to cover both creation and update.
    point->volgrp_id = saved(&RadioCore::volumeGroupeSave, newGroup<CCVolGroupeItem>())->id;
    saved(&RadioCore::volumeSave, point)->volume = 0.35;
    core.volumeSave(point);
    core.volumeDel(core.cc_vols->listItems.findById(11001));
    core.volumeGroupeDel(core.cc_vols->lst_groupes.findById(10001));

    core.customerMsgAdd(uploadedRecording(core, "message"));
    core.customerMessageDel(core.cc_msgs->list.findById(13009));
    // The upload and the deletion must both be through before `list_client()` is read further
    // down.
    shop.settle();
    core.msgfixGroupSave(newGroup<CCMsgsGroupeItem>(), core.cc_msgs->lst_groupes.findById(14001));
    core.msgfixGroupeDel(core.cc_msgs->lst_groupes.findById(14001));
    const auto slot = addBlankSlot(core);
    chooseMessage(*slot, *core.cc_msgs->list.findById(13005), 3600);
    // The saved slot moves from message 13005 to a message of the client and is saved again, so a
    // change of the owner has to survive the next login too.
    chooseMessage(*saved(&RadioCore::msgfixPeriodSave, slot), *core.cc_msgs->list_client().at(0), 7200);
    core.msgfixPeriodSave(slot);
    core.msgfixDel(core.cc_msgs->list.findById(13002)->list_CCMsgsPeriods.at(0));

    core.customerAnnonceAdd(uploadedRecording(core, "annonce"));
    core.AnnonceClientDelete(core.cc_pubs->list.findById(16007));
    shop.settle();
    // 16008 is the id the service gives to the first pub uploaded in a fresh shop, so no other pub
    // may be uploaded before this.
    const auto pub = core.cc_pubs->list.findById(16008);
    pub->nbr = 3;
    pub->enabled = false;
    core.AnnonceUpdateNbr(pub);
    // The day is changed on the record that was saved, but the second save takes the period from
    // the list of its pub. The change gets through only if both are the same object.
    saved(&RadioCore::pubPeriodSave, newPeriod(pub->id))->day = 2;
    core.pubPeriodSave(core.cc_pubs->getPeriods(*pub).at(0));
    core.pubPeriodDelete(core.cc_pubs->list_periods.findById(17001));

    const auto ruzizi = saved(&RadioCore::RuziziSave, newRuzizi());
    for (const char* style : {"blues", "jazz", "rock"})
        core.RuziziAddMp3(firstTrack(shop.service, style), {ruzizi});
    // Adding a track does not touch the local playlist, so the three new entries have to be loaded
    // before they can be deleted or reordered.
    core.RuziziLoadPlaylist(ruzizi);
    shop.settle();
    core.RuziziDelMp3(ruzizi->id, ruzizi->playlist.at(0)->id, ruzizi->playlist.at(0)->med_id);
    // The deleted entry is still in the local list. The new list leaves it out and turns the other
    // two round: entries 0, 1, 2 become 2, 1.
    ruzizi->playlist.assign({ruzizi->playlist.at(2), ruzizi->playlist.at(1)});
    core.RuziziReorderPlaylist(ruzizi->playlist.items());
    ruzizi->playmode = Radio::PLAYMODE_SHUFFLE;
    core.RuziziSave(ruzizi);
    core.RuziziDel(core.listRuZizis.findById(305));

    const auto ambiance = saved(&RadioCore::AmbianceSave, newAmbiance(firstTrack(shop.service, "soul").id));
    // The new line is changed after its save and then saved again through the ambiance, which
    // works only if it was put first in the list.
    saved(&RadioCore::AmbianceObjectSave, newLine(ambiance->id))->f_tempo = "uptempo;";
    core.AmbianceObjectSave(ambiance->list_amob.at(0));
    core.AmbianceObjectDel(core.listAmbiances.findById(5003)->list_amob.at(0));
    core.AmbianceDel(core.listAmbiances.findById(5002));

    CCConfig& account = core.account();
    account.setFavorisFor(true, 0, ruzizi->id, 0, CCFavorisItem::TYPE_RUZIZI);
    account.setFavorisFor(false, 0, 203, 0, CCFavorisItem::TYPE_GENRE);
    account.setBlacklistFor(account.blacklistList.at(0)->med_id, false);
    account.setBlacklistFor(551, true);
    account.setHour(3, true);
    core.saveAccount(nullptr);
    shop.player().setVolPubs(0.4);
    core.saveConfigVolumes();
    core.adminParams->set(AdminParamsItem::recherche_en, false);
    core.adminParamsSave();
    shop.settle();

    EXPECT_THAT(shop.takeAlerts(), IsEmpty());
    // Compares pointers: the new records must stand first in their lists as the very objects that
    // were saved, not as copies.
    EXPECT_EQ(core.listRuZizis.at(0), ruzizi);
    EXPECT_EQ(core.listAmbiances.at(0), ambiance);
    EXPECT_EQ(ambiance->list_amob.at(0)->style, "blues");
    const AccountView edited = viewOf(core);
    // A kind added to the view fails here until the test also edits a record of that kind.
    for (const QString& kind : original.keys())
        EXPECT_NE(edited[kind], original[kind]) << kind.toStdString();

    // The restart gives up what the player held in memory, so the second view comes from the
    // service. A difference means that an edit was kept locally but not stored as shown.
    shop.restart();
    shop.logIn();
    EXPECT_THAT(changesBetween(edited, viewOf(shop.core())), IsEmpty());
}

TEST_F(Editing, ACallerLearnsThatItsCommandIsOverHoweverItEnds) {
    // The second object shows that a command is pending for its own caller and not for just
    // anyone.
    const QObject window, other;
    QStringList story;
    const Subscription listening = core.listen(RUZIZI_SAVED, [&] { story.append("saved"); });
    // `&window` is also the context of the connection, which therefore ends with the window.
    QObject::connect(&core, &RadioCore::commandsEnded, &window,
                     [&](const QObject* caller) { story.append(caller == &window ? "over" : "?"); });
    const auto save = [&] {
        core.RuziziSave(newRuzizi(), &window);
        EXPECT_TRUE(core.isPending(&window));
        EXPECT_FALSE(core.isPending(&other));
        shop.settle();
        EXPECT_FALSE(core.isPending(&window));
        // Hands back the story and empties it, so each attempt is judged on its own.
        return std::exchange(story, {});
    };

    // The order counts: the result is announced first, and only then is the caller told that its
    // command is over. After a failure the second message comes alone.
    EXPECT_THAT(save(), ElementsAre("saved", "over"));
    shop.service.refuse("saveRuZizi");
    EXPECT_THAT(save(), ElementsAre("over"));
    shop.service.goAway();
    EXPECT_THAT(save(), ElementsAre("over"));
}

TEST_F(Editing, AnAnswerAfterItsWindowOrItsRecordHasGoneIsHarmless) {
    const AccountView before = viewOf(core);
    Recorded listed(core, MEDIAS_FOR_BL_LOADED);
    // The temporary window is destroyed at the end of this statement, long before the answer. The
    // event must still be heard, with a null caller in place of the dead one.
    core.loadMediasBlackList(core.cc_pubs->list.findById(16006), std::make_unique<QObject>().get());

    const auto ambiance = core.listAmbiances.findById(5001);
    core.AmbianceDel(ambiance);
    core.AmbianceObjectSave(newLine(5001));
    // The service confirms the save under the old id although the ambiance has been deleted. That
    // late answer must neither give the record its id back nor return it to the list.
    shop.service.answer("saveAmbiance", Record{{"code", "OK"}, {"last_id", 5001}});
    core.AmbianceSave(ambiance);
    shop.settle();
    EXPECT_EQ(ambiance->id, 0);
    EXPECT_FALSE(core.listAmbiances.contains(ambiance));

    // The reload replaces the point before its deletion is answered.
    core.loadAllPlayerConfig();
    // The point is looked up while the reload is still under way, so the deletion later refers to
    // an object that the list no longer holds. Point 11001 has to go all the same.
    core.volumeDel(core.cc_vols->listItems.findById(11001));
    shop.settle();

    EXPECT_THAT(listed.callers, ElementsAre(nullptr));
    // The line sent for ambiance 5001 after its deletion must not show up anywhere.
    EXPECT_THAT(changesBetween(before, viewOf(core)), ElementsAre("-ambiance 5001", "-line 6001", "-point 11001"));
}

TEST_F(Editing, ALineJoinsAndLeavesEveryAmbianceOfItsId) {
    // Two ambiances with one id: a lookup that stops at the first match would leave the twin
    // without the line, or with a line already deleted.
    const auto twin = std::make_shared<AmbianceItem>();
    twin->id = 5001;
    core.listAmbiances.append(twin);
    const SharedList<AmbianceItem> both{core.listAmbiances.findById(5001), twin};

    const auto line = saved(&RadioCore::AmbianceObjectSave, newLine(5001));
    // `value(0)` gives null for an empty list, so a missing line fails the comparison instead of
    // reading past the end.
    for (const auto& ambiance : both)
        EXPECT_EQ(ambiance->list_amob.items().value(0), line);
    core.AmbianceObjectDel(line);
    shop.settle();
    for (const auto& ambiance : both)
        EXPECT_FALSE(ambiance->list_amob.contains(line));
}

TEST_F(Editing, DeletingOneUnsavedRowLeavesTheOthers) {
    const auto first = addBlankSlot(core);
    const auto second = addBlankSlot(core);
    // Both rows have id 0, so they can only be told apart as objects; removal by id would take the
    // first one too. The repeated deletion must do no harm.
    core.msgfixDel(second);
    core.msgfixDel(second);
    shop.settle();
    EXPECT_THAT(core.cc_msgs->list.findById(0)->list_CCMsgsPeriods.items(), ElementsAre(first));
}

TEST_F(Editing, ASlotIsStillDeletedAfterARefusedChangeOfItsMessage) {
    const auto& held = core.cc_msgs->list.findById(13001)->list_CCMsgsPeriods;
    const auto slot = held.at(0);
    shop.service.refuse("saveCCMsgsNew");
    // The slot already names message 13005 when the save is refused, yet it is still held by
    // 13001. The deletion has to find it where it is held, not where its message id points.
    chooseMessage(*slot, *core.cc_msgs->list.findById(13005), 3600);
    core.msgfixPeriodSave(slot);
    core.msgfixDel(slot);
    shop.settle();
    EXPECT_FALSE(held.contains(slot));
}

TEST_F(Editing, AVolumeChangeThatCoversThisMinuteIsHeardAtOnce) {
    shop.showPlayer();
    shop.nextHeard();
    // The point belongs to group 1 and covers the current minute of the shop's clock, so the
    // volume goes to 0.5 without waiting for the next change.
    const auto point = saved(&RadioCore::volumeSave, newPoint());
    EXPECT_EQ(core.current_vol_master, 0.5);

    const auto today = newGroup<CCVolGroupeItem>();
    // A new group ends on 7 May 2026; starting it today makes it cover the present. It takes the
    // place of group 1 and has no points, so the volume returns to 1 until the group is deleted.
    today->d1 = shop.clock.now().date();
    saved(&RadioCore::volumeGroupeSave, today);
    EXPECT_EQ(core.current_vol_master, 1);
    core.volumeGroupeDel(today);
    shop.settle();
    EXPECT_EQ(core.current_vol_master, 0.5);

    core.volumeDel(point);
    shop.settle();
    EXPECT_EQ(core.current_vol_master, 1);
}

TEST_F(Editing, ChangingThisHourOfTheGridBeingPlayedIsHeardAtOnce) {
    const auto grid = core.cc_models->lstModelsGroupes.findById(8006);
    shop.showPlayer();
    core.playGrid(*grid);
    shop.nextHeard();
    const auto rows = core.GridGetDataProvider(*grid, 2);
    // Sets the hour in the row first and then reports it, as `GridSelectHour` expects the row to
    // hold the new state already.
    const auto select = [&](int row, int hour, bool on) {
        rows[row]->setHour(hour, on);
        core.GridSelectHour(*rows[row], hour, rows);
        shop.settle();
    };
    Recorded selected(core, SELECTED_MODEL_HOUR);
    const auto playing = core.playlistActual;

    // Hour 11 is not the one being played, so the playlist must remain the same object.
    select(2, 11, true);
    EXPECT_EQ(core.playlistActual, playing);

    // Hour 10 is the current one. The row takes it from row 0, and its radio 304 is played at
    // once.
    select(2, 10, true);
    EXPECT_FALSE(rows[0]->hour(10));
    EXPECT_EQ(core.playlistActual->sous_type_played_id, 304);

    select(2, 10, false);
    // When an hour is switched off no other row gives it up, so the form of a blank element is
    // sent as "unselected". With nothing left for this hour, playing stops and the queue is
    // emptied.
    EXPECT_EQ(wireForm(shop.lastRequest("saveCCModelHour")["unselected"]), wireForm(CCModelItem().object()));
    EXPECT_EQ(core.playlistActual, nullptr);
    EXPECT_TRUE(shop.player().listQueueItems().isEmpty());
    EXPECT_EQ(selected.count(), 3);
}

TEST_F(Editing, ATrackIsAddedASecondTimeOnlyWhenTheUserSaysSo) {
    const auto ruzizi = core.listRuZizis.findById(301);
    const QObject window;
    Recorded added(core, RUZIZI_ADDED_MEDIA);
    // Adds the same track each time. No reply means that no question is expected; otherwise the
    // command has to stay pending until the question is answered. The playlist is loaded again
    // because adding does not update it.
    const auto add = [&](std::optional<Alert::Button> reply) {
        core.RuziziAddMp3(firstTrack(shop.service, "blues"), {ruzizi}, &window);
        shop.settle();
        if (reply) {
            const Alert question{qtTrId("ruzizi_info_doublon"), "Confirmation", {Alert::Yes, Alert::No}, Alert::Yes};
            EXPECT_EQ(shop.device().alerts.waiting(), QList{question});
            EXPECT_TRUE(core.isPending(&window));
            shop.device().alerts.answer(*reply);
        }
        core.RuziziLoadPlaylist(ruzizi);
        shop.settle();
        EXPECT_FALSE(core.isPending(&window));
        return std::tuple(ruzizi->playlist.size(), added.count(), added.payloads.last()["force"]);
    };

    // The tuples hold the playlist size, the events so far and the `force` of the last one. Each
    // attempt ends with exactly one event: "No" leaves the size at 1 with `force` false, "Yes"
    // makes it 2 with `force` true.
    EXPECT_EQ(add({}), std::tuple(1, 1, Value(false)));
    EXPECT_EQ(add(Alert::No), std::tuple(1, 2, Value(false)));
    EXPECT_EQ(add(Alert::Yes), std::tuple(2, 3, Value(true)));
}

TEST_F(Editing, ARecordingIsForgottenOnlyOnceItsFileIsDeleted) {
    const QString script = "medias/mp3_clients/delete_mp3_message.php";
    const auto message = core.cc_msgs->list.findById(13009);
    const auto attempt = [&] {
        core.customerMessageDel(message);
        shop.settle();
        EXPECT_FALSE(shop.device().busyCursor.isShown());
        return shop.takeAlerts();
    };

    // An error code, a bare word that is not JSON and an empty array: anything but a proper
    // confirmation counts as a failure and gives the same alert.
    for (const char* answer : {R"({"code": "ERR", "details": "locked"})", "OK", "[]"}) {
        shop.service.serve(script, answer);
        EXPECT_THAT(attempt(), ElementsAre("Error on delete " + message->label));
    }
    shop.service.failPath(script, 500);
    EXPECT_THAT(attempt(), ElementsAre(testing::Truly([](const QString& alert) { return alert.contains("500"); })));
    // Covers the four attempts together: the service is not told to drop the recording while the
    // file is still there, and the local record stays.
    EXPECT_THAT(shop.service.calls("customerMsgDel"), IsEmpty());
    EXPECT_TRUE(core.cc_msgs->list.contains(message));
}

TEST_F(Editing, TheDeleteScriptGetsTheLoginItsHashAndTheFileName) {
    // This is the well-known SHA-1 of "abc", so the two parts are joined in order with nothing
    // between them.
    EXPECT_EQ(requestHash("a", "bc"), "a9993e364706816aba3e25717850c26c9cd0d89d");

    // Chosen for what a query cannot carry as it is: a plain "&" would start a new parameter and a
    // "+" could be read as a space. The address has the login percent-encoded as UTF-8, while the
    // hash is taken from the plain text.
    core.account().login = "café & co+1";
    const auto slot = core.cc_pubs->list.findById(16007);
    core.AnnonceClientDelete(slot);
    shop.settle();

    const auto requests = shop.service.requests("medias/mp3_clients/delete_mp3_annonce.php");
    ASSERT_EQ(requests.size(), 1);
    const QString hash = requestHash(demo::DemoShop::HASH_KEY, "café & co+1");
    EXPECT_EQ(QString(requests.first().target).section('?', 1),
              "login=caf%C3%A9%20%26%20co%2B1&hash=" + hash + "&mp3hash=" + slot->mediaMP3->name);
    // The hash acts as the proof of the login, so it must not appear in the log.
    EXPECT_THAT(shop.logged(hash), IsEmpty());
}

TEST_F(Editing, ThePlayerMayEndWhileAScriptOrAQuestionIsWaitedFor) {
    const auto entry = core.listRuZizis.findById(305)->playlist.at(0);
    MediaMP3 held;
    // The same media as an entry already in the playlist makes the service report a duplicate,
    // which leaves a question open.
    held.id = entry->med_id;
    core.RuziziAddMp3(held, {core.listRuZizis.findById(305)});
    shop.settle();
    ASSERT_EQ(shop.device().alerts.waiting().size(), 1);

    shop.service.stallPath("medias/mp3_clients/");
    // A weak pointer, so that the test itself does not keep the message alive and `expired()` can
    // tell whether something else does.
    const std::weak_ptr<CCMsgItem> message = core.cc_msgs->list.findById(13009);
    core.customerMessageDel(message.lock());
    // The restart must come while the script request is really held up at the service, not before
    // it has been sent.
    ASSERT_TRUE(waitUntil([&] { return shop.service.stalled() == 1; }));

    shop.restart();
    shop.service.release();
    shop.settle();
    EXPECT_TRUE(message.expired()) << "the action has outlived the player";
    EXPECT_THAT(shop.service.calls("customerMsgDel"), IsEmpty());
}

TEST(Device, ARebootStartsThePlayerAgainBeforeItEndsOrSaysWhyItStays) {
    struct Case {
        const char* os;
        bool canRelaunch;
        bool relaunches, ends;
    };
    // The third case tries to start again but cannot, so the player has to stay and say so. On
    // macOS no relaunch is tried and the player just ends.
    const Case cases[] = {
        {"Linux 6.1", true, true, true},
        {"Windows 10", true, true, true},
        {"Linux 6.1", false, true, false},
        {"macOS 13", true, false, true},
    };
    Shop shop;
    FakeRuntime& runtime = shop.device().runtime;
    for (const Case& given : cases) {
        SCOPED_TRACE(std::string(given.os) + (given.canRelaunch ? "" : ", cannot relaunch"));
        runtime = {};
        runtime.os = given.os;
        runtime.canRelaunch = given.canRelaunch;
        // One shop serves all the cases and its alerts pile up, so only those after this count
        // belong to the current case.
        const qsizetype alerts = shop.device().alerts.waiting().size();
        shop.core().airApplicationReboot();
        EXPECT_EQ(runtime.relaunched.has_value(), given.relaunches);
        EXPECT_EQ(runtime.exited, given.ends);
        const QList<Alert> shown = shop.device().alerts.waiting().mid(alerts);
        if (given.ends) {
            EXPECT_THAT(shown, IsEmpty());
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].text, qtTrId("params_restart_failed"));
            // `qtTrId` returns the id itself when there is no translation, so the comparison above
            // would pass even without a text for the user.
            EXPECT_NE(shown[0].text, "params_restart_failed");
        }
    }
}

} // namespace
} // namespace tessarune::test
