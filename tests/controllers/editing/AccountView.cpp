/*
 * Turns the loaded account into text, so that two states of it can be compared. viewOf() hands the
 * core's parts to a Viewer, whose methods walk the lists and pass facts to note(), which stores
 * them as JSON by kind and id; changesBetween() then only compares strings. A field that is not
 * among the facts can change without being reported, so new fields must be added here unless
 * object() carries them.
 */
#include "controllers/editing/AccountView.h"

#include "controllers/RadioCore.h"
#include "models/AdminParamsItem.h"
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/CCMsgs.h"
#include "models/CCPubs.h"
#include "models/CCVols.h"
#include "models/Radio.h"
#include "platform/Json.h"

namespace tessarune::test {
namespace {

struct Viewer {
    // Appending keeps the facts of records that share a kind and an id, where assigning would lose
    // the earlier ones.
    void note(const char* kind, int id, const ValueList& facts) { view[kind][id] += Json::write(facts); }

    void account(const CCConfig& config, const AdminParamsItem& rights) {
        note("account", config.id,
             {config.object(), config.vol_mp3, config.vol_msg, config.vol_pub, rights.admin_params, rights.padpass});
        for (const auto& favourite : config.favoris_list) {
            // A favourite has one target and 0 for the other ids, so the sum is the target's id: 0
            // + 5002 + 0 gives 5002 for an ambiance.
            const int target = favourite->rad_id + favourite->amb_id + favourite->modgrp_id;
            note("favourite", target, {favourite->type, favourite->label, favourite->pic});
        }
        for (const auto& entry : config.blacklistList)
            note("blacklisted", entry->med_id, {entry->clientid});
    }

    void music(const RadioCore& core) {
        for (const auto& ruzizi : core.listRuZizis) {
            note("ruzizi", ruzizi->id, {ruzizi->name, ruzizi->picnum, ruzizi->playmode});
            for (const auto& entry : ruzizi->playlist)
                note("track", entry->id, {entry->object()});
        }
        for (const auto& ambiance : core.listAmbiances) {
            note("ambiance", ambiance->id, {ambiance->label, ambiance->info, ambiance->picnum, ambiance->from_med_id});
            // With the ambiance's id among the facts, a line that moves to another ambiance counts
            // as changed even if its own fields stay the same.
            for (const auto& line : ambiance->list_amob)
                note("line", line->id, {ambiance->id, line->object()});
        }
    }

    void grids(const CCModels& grids) {
        for (const auto& grid : grids.lstModelsGroupes)
            note("grid", grid->id, {grid->object()});
        for (const auto& element : grids.lstModels) {
            ValueList facts{element->modgrp_id, element->rad_id, element->amb_id, element->label, element->type()};
            // Padding on the right makes short and full masks comparable: "010" becomes "010"
            // followed by 21 zeros.
            for (const QString& mask : element->days)
                facts.append(mask.leftJustified(24, '0'));
            // Elements whose grid is not listed are left out; points and slots are filtered by
            // their groups in the same way.
            if (grids.lstModelsGroupes.findById(element->modgrp_id))
                note("element", element->id, facts);
        }
    }

    void volumes(const CCVols& schedule) {
        for (const auto& group : schedule.lst_groupes)
            note("volume group", group->id, {group->object()});
        for (const auto& point : schedule.listItems) {
            if (schedule.lst_groupes.findById(point->volgrp_id))
                note("point", point->id, {point->object()});
        }
    }

    void messages(const CCMsgs& messages) {
        for (const auto& group : messages.lst_groupes)
            note("message group", group->id, {group->object()});
        for (const auto& message : messages.list) {
            if (message->id != 0)
                note("message", message->id,
                     {message->label, message->med_id, message->clientid, media(*message->media)});
            for (const auto& slot : message->list_CCMsgsPeriods) {
                if (messages.lst_groupes.findById(slot->msggrp_grp_id))
                    note("slot", slot->id, {message->id, slot->ccmg_id, slot->msggrp_grp_id, slot->day, slot->hour});
            }
        }
    }

    void pubs(const CCPubs& pubs) {
        for (const auto& pub : pubs.list) {
            note("pub", pub->id,
                 {pub->label, pub->med_id, pub->type_creneau, pub->nbr, pub->enabled, media(*pub->mediaMP3)});
            for (const auto& period : pubs.getPeriods(*pub))
                note("period", period->id, {period->object()});
        }
    }

    static ValueList media(const MediaMP3& file) {
        return {file.id, file.getMediaUrl(), file.md5, file.duration, file.size};
    }

    AccountView view;
};

} // namespace

// The core's models and admin rights are dereferenced unchecked, so they must exist. The result is
// independent text that later changes to the core do not touch.
AccountView viewOf(const RadioCore& core) {
    Viewer viewer;
    viewer.account(core.account(), *core.adminParams);
    viewer.music(core);
    viewer.grids(*core.cc_models);
    viewer.volumes(*core.cc_vols);
    viewer.messages(*core.cc_msgs);
    viewer.pubs(*core.cc_pubs);
    return viewer.view;
}

QStringList changesBetween(const AccountView& before, const AccountView& after) {
    // The keys begin with the sign and QMap sorts them, so additions come first, then removals,
    // then changes, each ordered by kind.
    QMap<QString, QList<int>> ids;
    for (const auto& [kind, records] : before.asKeyValueRange()) {
        for (const auto& [id, facts] : records.asKeyValueRange()) {
            // A missing id gives an empty string, which never equals JSON text, so removals are
            // caught here too. On a const map, [] inserts nothing for an unknown kind.
            if (after[kind].value(id) != facts)
                ids[(after[kind].contains(id) ? '~' : '-') + kind].append(id);
        }
    }
    for (const auto& [kind, records] : after.asKeyValueRange()) {
        for (const int id : records.keys()) {
            // Only additions are left to find, as the first pass went through all the earlier
            // records.
            if (!before[kind].contains(id))
                ids['+' + kind].append(id);
        }
    }

    QStringList changes;
    for (const auto& [change, those] : ids.asKeyValueRange())
        changes.append(those.size() == 1 ? change + ' ' + QString::number(those.first())
                                         : change + " x" + QString::number(those.size()));
    return changes;
}

} // namespace tessarune::test
