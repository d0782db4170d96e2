/*
 * Tables of the commands that edit grids, volumes, messages, pubs, ruzizis and ambiances. Each
 * entry pairs a command and its remote method with a function that calls the core and returns the
 * arguments the service should receive, followed by the expected record changes and events. The
 * functions run when a test sends the case, not when the table is built, so they look their
 * records up afresh in the core they are given. The small form builders at the top spell out the
 * expected wire fields by hand, independently of the code that produces them.
 */
#include "controllers/editing/CommandCases.h"

#include "controllers/editing/NewRecords.h"
#include "events/Commands.h"
#include "models/RecordLists.h"

// The ids are those of the demo shop (demo/data/Seed.cpp).

namespace tessarune::test {
namespace {

using namespace Commands;

// clang-format off
Record groupForm(int id, int client, const char* label, const char* d1 = "0000-00-00", const char* d2 = "0000-00-00") {
    // The zero dates are how a group without dates goes over the wire, as in the form of "defaut".
    return {{"id", id}, {"clientid", client}, {"label", label}, {"d1", d1}, {"d2", d2}};
}

// Has to agree with what `newGroup` builds, whichever group type it is used for. The id is 0 until
// the service has given one.
Record newGroupForm() {
    return groupForm(0, CLIENT, "Mai", "2026-05-01", "2026-05-07");
}

// `hours` has one digit per hour, from 0 to 23, so "1" in the last six places means the hours 18
// to 23. An element here refers to a radio, and `amb_id` stays 0.
Record elementForm(int id, int radio, int grid, const char* hours, const char* day) {
    return {{"id", id}, {"ccr_id", 0}, {"rad_id", radio}, {"amb_id", 0}, {"modgrp_id", grid}, {"value", hours},
            {"DAY_FIELD", day}};
}

// Holds the fields on which the two pubs sent as whole forms agree, such as a `nbr` of 2. A change
// of those pubs in the demo data has to be followed here.
Record pubForm(int id, int media, const char* type, const char* folder, const char* kind, const QString& label) {
    return {{"id", id}, {"med_id", media}, {"clientid", CLIENT}, {"nbr", 2}, {"mandatory", "0"}, {"enabled", "1"},
            {"type", type}, {"rep_path", folder}, {"type_creneau", kind}, {"label", label}, {"tagsql", ""},
            {"tagsql_name", ""}, {"periods", ValueList()}};
}

QList<CommandCase> programmingCases() {
    using demo::joined;
    // The fields of an entry are the command, the remote method, the sender, the changes and the
    // events. Trailing lists that are left out are empty, which means that no change or no event
    // is expected.
    return {
        {SAVE_CC_MODEL_GROUP.text, "saveCCModelGroup", [](Shop&, RadioCore& core) -> ValueList {
            // The form of a grid is that of a group plus `picnum`, which the volume and message
            // groups do not send.
            core.GridSave(newGroup<CCModelGroupeItem>());
            return {joined(newGroupForm(), {{"picnum", 1}})};
        }, {"+grid 8008"}, {"CCModelGroupSaved 8008"}},

        {DEL_CC_MODEL_GROUP.text, "delCCModelGroup", [](Shop&, RadioCore& core) -> ValueList {
            // The whole form is sent, not just the id. The grid takes its three elements and its
            // favourite with it, which is why a second event follows for the favourites.
            core.GridDel(core.cc_models->lstModelsGroupes.findById(8006));
            return {joined(groupForm(8006, CLIENT, "Rythme d'été"), {{"picnum", 12}})};
        }, {"-element x3", "-favourite 8006", "-grid 8006"}, {"CCModelGroupDeleted 8006", "FavorisUpdated 1"}},

        {ADD_GRID_ELEMENTS.text, "addGridElements", [](Shop&, RadioCore& core) -> ValueList {
            core.GridAddElements(addJazzRequest(8006));
            return {addJazzRequest(8006)};
        }, {"+element 9013"}, {"RadioItemsAdded"}},

        {DEL_CC_MODEL.text, "delCCModel", [](Shop&, RadioCore& core) -> ValueList {
            core.GridDelModel(core.cc_models->lstModels.findById(9004));
            return {elementForm(9004, 306, 8001, "000000000000000000000000", "CCM_D1")};
        }, {"-element 9004"}, {"CCModelDeleted 9004"}},

        {SAVE_CC_MODEL_HOUR.text, "saveCCModelHour", [](Shop&, RadioCore& core) -> ValueList {
            // Hour 20 is set in two rows of the same day before the third row is selected, so the
            // first one has to give it up. In the expected forms the digit at index 20 is 1 for
            // the selected row (hours 18 to 23) and 0 for the other (hours 0 to 12). The sender
            // has already changed the rows when the snapshot is taken, so the table lists no
            // changes.
            const auto rows = core.GridGetDataProvider(*core.cc_models->lstModelsGroupes.findById(8006), 3);
            rows[0]->setHour(20, true);
            rows[2]->setHour(20, true);
            core.GridSelectHour(*rows[2], 20, rows);
            return {Record{{"selected", elementForm(9010, 304, 8006, "000000000000000000111111", "CCM_D3")},
                           {"unselected", elementForm(9008, rows[0]->rad_id, 8006, "111111111111100000000000",
                                                      "CCM_D3")}}};
        }},

        {DUPLIQUE_GRID.text, "dupliqueGrid", [](Shop&, RadioCore& core) -> ValueList {
            // The grid copy is expected to alter four existing elements, whereas the copies of
            // volumes and messages below add new records and remove old ones. The list of days
            // keeps its trailing comma on the wire.
            core.dupliqueGrid(1, "lundi,mardi,", *core.cc_models->lstModelsGroupes.findById(8001));
            return {Record{{"day_source", 1}, {"days_dest", "lundi,mardi,"}, {"client_id", CLIENT}, {"grp_id", 8001},
                           {"activity", "deco"}}};
        }, {"~element x4"}, {"gridDupliqued"}},

        {SAVE_CC_VOL_GROUP.text, "saveCCVolGroup", [](Shop&, RadioCore& core) -> ValueList {
            // The second argument is a plain 0, unlike the message groups, which send another
            // group there.
            core.volumeGroupeSave(newGroup<CCVolGroupeItem>());
            return {newGroupForm(), 0};
        }, {"+volume group 10002"}, {"CCVolGroupSaved 10002"}},

        {DEL_CC_VOL_GROUP.text, "delCCVolGroup", [](Shop&, RadioCore& core) -> ValueList {
            core.volumeGroupeDel(core.cc_vols->lst_groupes.findById(10001));
            return {groupForm(10001, CLIENT, "Semaine feutrée", "2026-03-30", "2026-04-05")};
        }, {"-point x14", "-volume group 10001"}, {"CCVolGroupDeleted 10001"}},

        {SAVE_CC_VOL_NEW.text, "saveCCVolNew", [](Shop&, RadioCore& core) -> ValueList {
            core.volumeSave(newPoint());
            return {Record{{"id", 0}, {"volgrp_id", 1}, {"clientid", CLIENT}, {"time", 36000}, {"volume", 0.5},
                           {"day", 1.0}}};
        }, {"+point 11050"}, {"CCVolNewSaved 11050"}},

        {DEL_CC_VOL.text, "delCCVol", [](Shop&, RadioCore& core) -> ValueList {
            // Here the bare id is sent, while the deletion of a volume group sends the whole form.
            core.volumeDel(core.cc_vols->listItems.findById(11002));
            return {11002};
        }, {"-point 11002"}, {"CCVolDeleted 11002"}},

        {DUPLIQUE_VOLUMES.text, "dupliqueVolume", [](Shop&, RadioCore& core) -> ValueList {
            // The source day goes in as 1 and is expected on the wire as 7; the copies of grids
            // and messages send their 1 unchanged. Five points are replaced by five new ones, so
            // the changes show both sides.
            core.dupliqueVolume(1, "lundi,", *core.cc_vols->lst_groupes.findById(1));
            return {Record{{"day_source", 7}, {"days_dest", "lundi,"}, {"client_id", CLIENT}, {"grp_id", 1}}};
        }, {"+point x5", "-point x5"}, {"volsDupliqued"}},
    };
}

QList<CommandCase> communicationCases() {
    return {
        {SAVE_CC_MSGS_GROUP.text, "saveCCMsgGroup", [](Shop&, RadioCore& core) -> ValueList {
            // The form of an existing group goes along as the second argument. The new group must
            // arrive with its 27 slots in the same answer.
            core.msgfixGroupSave(newGroup<CCMsgsGroupeItem>(), core.cc_msgs->lst_groupes.at(0));
            return {newGroupForm(), groupForm(1, 0, "defaut")};
        }, {"+message group 14002", "+slot x27"}, {"CCMsgGroupSaved 14002"}},

        {DEL_CC_MSGS_GROUP.text, "delCCMsgGroup", [](Shop&, RadioCore& core) -> ValueList {
            core.msgfixGroupeDel(core.cc_msgs->lst_groupes.findById(14001));
            return {groupForm(14001, CLIENT, "Nocturnes d'été", "2026-03-23", "2026-03-29")};
        }, {"-message group 14001", "-slot x21"}, {"CCMsgGroupDeleted 14001"}},

        {SAVE_CC_MSGS_NEW.text, "saveCCMsgsNew", [](Shop&, RadioCore& core) -> ValueList {
            // The case is sent several times in one shop, and a failed attempt leaves its blank
            // slot under the message with id 0. Taking that slot again keeps a single one there;
            // adding another each time would leave extra blank slots behind.
            const auto placeholder = core.cc_msgs->list.findById(0);
            const auto slot = placeholder ? placeholder->list_CCMsgsPeriods.at(0) : addBlankSlot(core);
            chooseMessage(*slot, *core.cc_msgs->list.findById(13005), 45000);
            core.msgfixPeriodSave(slot);
            // The slot is sent with id 0 and also carries its group as a nested form. Once
            // accepted it has id 15049, which the comparison shows as one slot added and slot 0
            // removed.
            return {Record{{"id", 0}, {"ccmg_id", 13005}, {"msggrp_grp_id", 1}, {"hour", 45000}, {"day", 3},
                           {"enabled", "1"}, {"groupe", groupForm(1, 0, "defaut")}, {"med_id", 505},
                           {"client_id", CLIENT}}};
        }, {"+slot 15049", "-slot 0"}, {"CCMsgSaved 15049"}},

        {DEL_CC_MSGS.text, "delCCMsgs", [](Shop&, RadioCore& core) -> ValueList {
            // Slots are held by their message, so the lookup goes through message 13001. Only the
            // id of the slot is sent.
            core.msgfixDel(core.cc_msgs->list.findById(13001)->list_CCMsgsPeriods.findById(15002));
            return {15002};
        }, {"-slot 15002"}, {"CCMsgsdeleted 15002"}},

        {DUPLIQUE_MSGS.text, "dupliqueMsg", [](Shop&, RadioCore& core) -> ValueList {
            core.dupliqueMsgFixe(1, "lundi,", *core.cc_msgs->lst_groupes.at(0));
            return {Record{{"day_source", 1}, {"days_dest", "lundi,"}, {"client_id", CLIENT}, {"grp_id", 1}}};
        }, {"+slot x2", "-slot x4"}, {"msgsDupliqued"}},

        {CUSTOMER_MESSAGE_ADD.text, "customerMsgAdd", [](Shop&, RadioCore& core) -> ValueList {
            // The recording is built twice, once to send and once to expect, so
            // `uploadedRecording` must give equal fields for the same core and kind.
            core.customerMsgAdd(uploadedRecording(core, "message"));
            return {uploadedRecording(core, "message")};
        }, {"+message 13010"}, {"CustomerMsgAddResult"}},

        {CUSTOMER_ANNONCE_ADD.text, "customerPubAdd", [](Shop&, RadioCore& core) -> ValueList {
            core.customerAnnonceAdd(uploadedRecording(core, "annonce"));
            return {uploadedRecording(core, "annonce")};
        }, {"+pub 16008"}, {"CustomerAnnonceAddResult"}},

        {CUSTOMER_MESSAGE_DEL.text, "customerMsgDel", [](Shop&, RadioCore& core) -> ValueList {
            // Two fields are enough for the service, but the account also loses the six slots of
            // the message.
            core.customerMessageDel(core.cc_msgs->list.findById(13009));
            return {Record{{"id", 13009}, {"med_id", 581}}};
        }, {"-message 13009", "-slot x6"}, {"CCMsessageClientdeleted 13009"}},

        {DELETE_CC_PUBS_CLIENT.text, "customerPubDel", [](Shop&, RadioCore& core) -> ValueList {
            // The record is held in `slot` because its label is still needed for the expected form
            // after the deletion has been asked for.
            const auto slot = core.cc_pubs->list.findById(16007);
            core.AnnonceClientDelete(slot);
            return {pubForm(16007, 582, "mp3", "", "creneau messages", slot->mediaMP3->label)};
        }, {"-period x2", "-pub 16007"}, {"CCPubClientDeleted 16007"}},

        {UPDATE_CC_PUBS_NBR.text, "updateCCPubsNbr", [](Shop&, RadioCore& core) -> ValueList {
            // Three separate arguments are sent instead of a form: the id, the number and the
            // enabled flag as text. The answer changes no record, so the event is the only trace.
            core.AnnonceUpdateNbr(core.cc_pubs->list.findById(16002));
            return {16002, 1, "0"};
        }, {}, {"CCPubsNbrUpdated"}},

        {LOAD_MEDIAS_FOR_BL.text, "loadMediasForBL", [](Shop&, RadioCore& core) -> ValueList {
            // A pub of type "dir" has no media of its own, hence the 0, and its label equals its
            // folder. The window is passed so that the test can check that the event comes back to
            // its caller.
            core.loadMediasBlackList(core.cc_pubs->list.findById(16006), askingWindow());
            return {pubForm(16006, 0, "dir", "pubs/saison/", "creneau pubs", "pubs/saison/")};
        }, {}, {"MediasForBLLoaded for its caller"}},

        {PUB_PERIODE_SAVE.text, "pubPeriodSave", [](Shop&, RadioCore& core) -> ValueList {
            // The new period has no end date, which goes out as the zero date while `d1` keeps its
            // value.
            core.pubPeriodSave(newPeriod(16004));
            return {Record{{"id", 0}, {"ccp_id", 16004}, {"h1", 8}, {"h2", 12}, {"d1", "2026-05-01"},
                           {"d2", "0000-00-00"}, {"day", 0}, {"label", "My campaign"}}};
        }, {"+period 17004"}, {"CCPubPeriodSaved 17004"}},

        {PUB_PERIODE_DELETE.text, "deleteCCPubPeriod", [](Shop&, RadioCore& core) -> ValueList {
            core.pubPeriodDelete(core.cc_pubs->list_periods.findById(17003));
            return {Record{{"id", 17003}, {"ccp_id", 16007}, {"h1", 9}, {"h2", 12}, {"d1", "0000-00-00"},
                           {"d2", "0000-00-00"}, {"day", 7}, {"label", "Samedi matin"}}};
        }, {"-period 17003"}, {"CCPubPeriodDeleted 17003"}},
    };
}

/// Hands a record to an operation of the core; the one argument expected is the record's form.
template <class T, class... More>
ValueList sendForm(RadioCore& core, void (RadioCore::*operation)(const Shared<T>&, More...), const Shared<T>& record) {
    (core.*operation)(record, More()...);
    // The form is read after the call, so it includes whatever the operation sets on the record
    // before it returns. Further parameters get their zero value, which is null for a caller.
    return {record->object()};
}

QList<CommandCase> musicCases() {
    return {
        {RUZIZI_SAVE.text, "saveRuZizi", [](Shop&, RadioCore& core) {
            return sendForm(core, &RadioCore::RuziziSave, newRuzizi());
        }, {"+ruzizi 307"}, {"RuziziSaved 307"}},

        {RUZIZI_DEL.text, "delRuZizi", [](Shop&, RadioCore& core) {
            return sendForm(core, &RadioCore::RuziziDel, core.listRuZizis.findById(306));
        }, {"-favourite 306", "-ruzizi 306", "-track x12"}, {"RuziziDeleted", "FavorisUpdated 1"}},

        {RUZIZI_LOADPLAYLIST.text, "ruZiziLoadPlaylist", [](Shop& shop, RadioCore& core) {
            // The track is removed behind the player's back, so the reload has something to show:
            // failed attempts must keep track 4115 and the accepted one must drop it.
            shop.service.edit([](demo::Database& db) { db.ruziziTracks.remove(4115); });
            return sendForm(core, &RadioCore::RuziziLoadPlaylist, core.listRuZizis.findById(305));
        }, {"-track 4115"}, {"RuZiziLoadPlaylistResult 305"}},

        {RUZIZI_ADD_MP3.text, "ruZiziAddMedia", [](Shop& shop, RadioCore& core) -> ValueList {
            // One command adds the track to two ruzizis. The answer leaves their playlists as they
            // are; a playlist has to be loaded again to show the new track. The condition in
            // `pl_tagsql` is compared as text, including the spaces at both ends.
            const MediaMP3 track = firstTrack(shop.service, "blues");
            const SharedList<Radio> ruzizis{core.listRuZizis.findById(301), core.listRuZizis.findById(305)};
            core.RuziziAddMp3(track, ruzizis);
            return {Record{{"media", track.object()}, {"radios", objectsOf(ruzizis)}, {"pl_type", "sql"},
                           {"pl_rep_path", ""}, {"pl_tagsql", " MED_ID = " + QString::number(track.id) + " "},
                           {"pl_tagsql_name", track.label}, {"pl_dt_added", "2026-03-02"}, {"force", false}}};
        }, {}, {"RuziziAddedMedia"}},

        {RUZIZI_DEL_MP3.text, "ruZiziDelMedia", [](Shop&, RadioCore& core) -> ValueList {
            // The call takes the ruzizi, the playlist entry and the media, in that order; the
            // entry id 4115 must not be mixed up with the media id 77. The entry stays in the
            // local playlist, hence the empty changes.
            core.RuziziDelMp3(305, 4115, 77);
            return {Record{{"med_id", 77}, {"rad_id", 305}, {"pl_id", 4115}}};
        }, {}, {"RuziziDeletedMedia"}},

        {RUZIZI_REORDER_PLAYLIST.text, "ruZizisReorderPlaylist", [](Shop&, RadioCore& core) {
            // The empty order must send nothing, or the test would count two calls instead of one.
            // The second call swaps the first two entries, so 4116 gets position 1 and 4115
            // position 2: positions count from 1 and follow the order of the list given.
            const auto& playlist = core.listRuZizis.findById(305)->playlist;
            core.RuziziReorderPlaylist({});
            core.RuziziReorderPlaylist({playlist.at(1), playlist.at(0)});
            // Count and value make a list that holds one list, as the method takes a single
            // argument. Nested braces could be taken for a copy of the inner list.
            return ValueList(1, ValueList{Record{{"pl_id", 4116}, {"pl_position", 1}},
                                          Record{{"pl_id", 4115}, {"pl_position", 2}}});
        }},

        {AMBIANCE_SAVE.text, "saveAmbiance", [](Shop& shop, RadioCore& core) {
            // A new ambiance is saved together with its first line, so one command adds two
            // records.
            return sendForm(core, &RadioCore::AmbianceSave, newAmbiance(firstTrack(shop.service, "jazz").id));
        }, {"+ambiance 5006", "+line 6012"}, {"AmbianceSaved 5006"}},

        {AMBIANCE_DEL.text, "delAmbiance", [](Shop&, RadioCore& core) {
            // The favourite and the three lines go with the ambiance. The deletion event is
            // expected without an id, unlike the one after a save.
            return sendForm(core, &RadioCore::AmbianceDel, core.listAmbiances.findById(5005));
        }, {"-ambiance 5005", "-favourite 5005", "-line x3"}, {"AmbianceDeleted", "FavorisUpdated 1"}},

        {AMBIANCE_OBJECT_SAVE.text, "saveAmbianceObject", [](Shop&, RadioCore& core) {
            return sendForm(core, &RadioCore::AmbianceObjectSave, newLine(5002));
        }, {"+line 6012"}, {"AmbianceObjectSaved 6012"}},

        {AMBIANCE_OBJECT_DEL.text, "delAmbianceObject", [](Shop&, RadioCore& core) {
            // Lines belong to an ambiance, so the search starts there and not in a list of the
            // core.
            const auto line = core.listAmbiances.findById(5002)->list_amob.findById(6002);
            return sendForm(core, &RadioCore::AmbianceObjectDel, line);
        }, {"-line 6002"}, {"AmbianceObjectDeleted"}},
    };
}
// clang-format on

} // namespace

// Builds the table anew on each call. An entry added to one of the three lists also raises the
// expected count in `CommandsTest.cpp` if its command is a new one.
QList<CommandCase> editingCases() {
    return programmingCases() + communicationCases() + musicCases();
}

} // namespace tessarune::test
