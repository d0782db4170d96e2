/*
 * Answers the calls by which a player loads and saves its account's set-up. The functions keep no
 * state: they read and write the tables of the context's database, and a few also read the
 * catalogue. Two kinds of id are in play: rows of the accounts table are updated by account id,
 * while favourites, blacklist and most of the player's configuration hang on the client id, which
 * is looked up from the account where needed. A save that has nothing to report answers with an
 * empty record.
 */
#include "demo/methods/Methods.h"

namespace tessarune::demo {
namespace {

/// A favourite with the name and picture of its target.
Record withTarget(const Database& db, const Record& favourite) {
    // The label and picture columns differ from table to table; the player gets them under the
    // same two names whatever the target is.
    const auto named = [&](const Record& target, const char* label, const char* picture) {
        return joined(favourite, {{"LABEL", target[label]}, {"PIC", target[picture]}});
    };
    // A favourite points at its target through one of three id columns, with 0 for unused. The
    // order decides: ambiance first, then grid, and a radio when both are 0.
    if (favourite["CCF_AMB_ID"].toInt() != 0)
        return named(db.ambiances.find(favourite["CCF_AMB_ID"]), "AMB_LABEL", "AMB_PICNUM");
    if (favourite["CCF_MODGRP_ID"].toInt() != 0)
        return named(db.grids.find(favourite["CCF_MODGRP_ID"]), "MODGRP_LABEL", "MODGRP_PICNUM");
    return named(db.radios.find(favourite["CCF_RAD_ID"]), "RAD_NAME", "RAD_PICNUM");
}

// Finds the account by login and password, and answers with its columns and the lists that go with
// it. The test on `actif` is the one gate: there is no separate answer for a login that is
// unknown.
Record loadCCConfig(Context& context, const Value& request) {
    const Database& db = context.db;
    Record account = db.accounts.first({{"CCC_LOGIN", request["login"]}, {"CCC_PASS", request["pass"]}});
    // The language stored with the account wins; the one the player sends serves only when none is
    // stored. It is settled before the test below because the refusal carries it too.
    const Value language =
        account["CCC_PLAYER_LANGUE"].isTruthy() ? account["CCC_PLAYER_LANGUE"] : request["player_langue"];
    if (!flag(account["actif"]))
        return {{"result", Record{{"actif", "0"}, {"CCC_PLAYER_LANGUE", language}}}};

    const Value clientId = account["CCC_CLIENTID"];
    const Value activity = account["CCC_ACTIVITY"];
    const auto managed = [&](const QString& login) {
        const Record other = db.accounts.first({{"CCC_LOGIN", login}});
        return Record{{"CCC_ID", other["CCC_ID"]}, {"CCC_LOGIN", login}, {"CCC_PASS", other["CCC_PASS"]}};
    };
    const Record lists{
        {"CCC_PLAYER_LANGUE", language},
        {"volume", ValueList()},
        {"blacklist", listOf(db.blacklist.where({{"CCB_CLIENTID", clientId}}))},
        {"favoris", listOf(db.favourites.where({{"CCF_CLIENTID", clientId}}),
                           [&](const Record& row) { return withTarget(db, row); })},
        {"secours_dirs",
         listOf(context.catalogue.fallbackFolders(), [](const FallbackFolder& folder) { return folder.name; })},
        {"radios_activity", listOf(db.radios.where({{"RAD_CLIENTID", 0}}),
                                   [&](const Record& row) { return context.radio(row, activity); })},
        {"ar_niv_acces", listOf(valuesOf(account["manages"]), managed)},
    };
    // The raw column has done its work in `ar_niv_acces` above, so it must not be removed before
    // the lists are built.
    account.remove("manages");
    return {{"result", joined(account, lists)}};
}

// Gathers six independent shares into one flat record, without the `result` wrapper of the other
// loads. A new share needs top-level keys that no other share uses.
Record loadAllPlayerConfig(Context& context, const Value& request) {
    const Value clientId = context.account(request["ccc_id"])["CCC_CLIENTID"];
    // The request gives the account id. Ambiances are looked up by it, the other shares by the
    // client id found here.
    Record answer;
    for (const Record& share : {ruzizisOf(context, clientId), ambiancesOf(context, request["ccc_id"]),
                                gridsOf(context, clientId, request["activity"]), volumesOf(context, clientId),
                                messagesOf(context, clientId), pubsOf(context, clientId)})
        answer = joined(answer, share);
    return answer;
}

// Takes the bare account id where most methods take a record of fields. `dirs` and `details` run
// in parallel: the files at one position belong to the folder at the same position.
Record loadCCSecours(Context& context, const Value& accountId) {
    const QStringList chosen = text(context.account(accountId), "CCC_SECOURS").split(';');
    ValueList dirs;
    ValueList details;
    // The catalogue sets the order and the account only selects: with folders A, B, C, a choice of
    // "C;A" gives A, C. A chosen name that the catalogue lacks is passed over.
    for (const FallbackFolder& folder : context.catalogue.fallbackFolders()) {
        if (chosen.contains(folder.name)) {
            dirs.append(folder.name);
            // Wrapped in a Value so that a folder's files go in as one nested entry, which keeps
            // the two lists in step.
            details.append(Value(listOf(folder.files)));
        }
    }
    return {{"result", Record{{"dirs", dirs}, {"details", details}}}};
}

// Reads and changes nothing: that an answer arrives at all is the result. The method table accepts
// this one-parameter form beside the usual two.
Record checkGateway(Context&) {
    return {};
}

Record saveCCConfigAccount(Context& context, const Value& form) {
    Record settings = form.toRecord();
    // These keys have to go before `columnsOf` reads the form, or they would be offered to the
    // update with the rest.
    for (const char* notThePlayers : {"clientid", "login", "pass", "account_copy_en"})
        settings.remove(notThePlayers);
    context.db.accounts.update(form["id"], context.db.accounts.columnsOf(settings));
    return {};
}

Record saveCCConfigLastPlayed(Context& context, const Value& form) {
    context.db.accounts.update(form["id"], {{"CCC_LAST_PLAYED_ID", form["last_played_id"]},
                                            {"CCC_LAST_PLAYED_TYPE", form["last_played_type"]}});
    return {};
}

// For requests that know the client id and not the row. Only the first account with that client id
// is changed.
Record updateCustomer(Database& db, const Value& clientId, const Record& changes) {
    db.accounts.update(required(db.accounts.first({{"CCC_CLIENTID", clientId}}), "account")["CCC_ID"], changes);
    return {};
}

// The three volumes are written together on each call, so a request has to carry all of them, even
// if one has changed.
Record updateCCConfigVols(Context& context, const Value& request) {
    return updateCustomer(context.db, request["client_id"],
                          {{"CCC_VOL_MP3", request["vol_mp3"]},
                           {"CCC_VOL_PUB", request["vol_pub"]},
                           {"CCC_VOL_MSG", request["vol_msg"]}});
}

Record adminParamsSave(Context& context, const Value& request) {
    return updateCustomer(context.db, request["client_id"],
                          {{"CCC_ADMIN_PADPASS", request["padpass"]}, {"CCC_ADMIN_PARAMS", request["admin_params"]}});
}

/// The form's `id` is no row id: 0 asks to add the entry, 1 to remove it.
Record addOrRemove(Table& table, const Value& form) {
    const Record entry = table.columnsOf(form.toRecord());
    // The entry is also the filter of the removal below. Without the client id it would match the
    // same target in other clients' lists.
    if (!entry.contains(table.prefix() + "CLIENTID"))
        throw Refusal{"Unknown account"};
    // Removing first, in both cases, keeps an entry from being doubled: adding the same favourite
    // twice leaves one row, and removing one that is absent changes nothing.
    table.removeWhere(entry);
    if (form["id"].toInt() == 0)
        table.insert(entry);
    return {};
}

Record updateFavoris(Context& context, const Value& form) {
    return addOrRemove(context.db.favourites, form);
}

Record updateBlacklist(Context& context, const Value& form) {
    return addOrRemove(context.db.blacklist, form);
}

Record logMQTT(Context& context, const Value& line) {
    context.db.remoteLog.insert(context.db.remoteLog.columnsOf(line.toRecord()));
    return {};
}

} // namespace

// The functions above are local to this source, so this table is the only way to reach them; a
// method left out of it cannot be called by name.
Methods accountMethods() {
    return {
        {"loadCCConfig", loadCCConfig},
        {"loadAllPlayerConfig", loadAllPlayerConfig},
        {"loadCCSecours", loadCCSecours},
        {"checkGateway", checkGateway},
        {"saveCCConfigAccount", saveCCConfigAccount},
        {"saveCCConfigLastPlayed", saveCCConfigLastPlayed},
        {"updateCCConfigVols", updateCCConfigVols},
        {"adminParamsSave", adminParamsSave},
        {"updateFavoris", updateFavoris},
        {"updateBlacklist", updateBlacklist},
        {"logMQTT", logMQTT},
    };
}

} // namespace tessarune::demo
