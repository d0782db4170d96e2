/*
 * Copies one account's set-up to others, and answers small questions about logins and subscribers.
 * For a copy, the source is looked up once and each target login gets its own `Copy`, whose
 * methods handle one kind of content each and can run in any order. Rows get new ids on the way,
 * so a method copies parents before children and rewrites the children's references. Everything is
 * written straight to the database tables.
 */
#include "demo/methods/Methods.h"

namespace tessarune::demo {
namespace {

/// One account's set-up on its way to another. Lists are merged; schedules replace the target's.
struct Copy {
    // The database is shared by reference, while the two accounts are records held by the object,
    // looked up before the copying starts.
    Database& db;
    Record source;
    Record target;

    Record ofSource(const QString& column) const { return {{column, source["CCC_CLIENTID"]}}; }
    // Serves twice: as the filter that finds the target's rows, and as the columns that replace
    // the owner in a copied row.
    Record ofTarget(const QString& column) const { return {{column, target["CCC_CLIENTID"]}}; }

    /// Replaces the target's groups; gives the id of each one's copy.
    QHash<int, int> groups(Table& table) const {
        const QString owner = table.prefix() + "CLIENTID";
        table.removeWhere(ofTarget(owner));
        // The default group stands for itself on both sides, so rows in it need no special case.
        // If the source's groups 4 and 7 are copied as 12 and 13, the map sends 4 to 12 and 7 to
        // 13.
        QHash<int, int> copies{{DEFAULT_GROUP, DEFAULT_GROUP}};
        for (const Record& group : table.where(ofSource(owner)))
            copies[table.idOf(group)] = table.insertCopy(group, ofTarget(owner));
        return copies;
    }

    /// An ambiance of the same name keeps its id, for the target's grids may play it.
    void ambiances() const {
        // Ambiances belong to an account id, not to a client id, so the two filters above do not
        // fit. Those of the target that share no name with the source's are left alone.
        for (const Record& ambiance : db.ambiances.where({{"AMB_CCC_ID", source["CCC_ID"]}})) {
            const Record owned{{"AMB_CCC_ID", target["CCC_ID"]}, {"AMB_LABEL", ambiance["AMB_LABEL"]}};
            const int namesake = db.ambiances.idOf(db.ambiances.first(owned));
            db.ambiances.remove(namesake);
            // If the source's "Lounge" is 5 and the target's is 9, row 9 is removed and the copy
            // goes in as 9. The lines of 5 are then copied with 9 as their ambiance.
            const int id = db.ambiances.insertCopy(ambiance, joined(owned, {{"AMB_ID", namesake}}));
            // A kept id still has the lines of the old ambiance, which would otherwise mix with
            // the copied ones.
            db.ambianceLines.removeWhere({{"AMOB_AMB_ID", id}});
            for (const Record& line : db.ambianceLines.where({{"AMOB_AMB_ID", ambiance["AMB_ID"]}}))
                db.ambianceLines.insertCopy(line, {{"AMOB_AMB_ID", id}});
        }
    }

    void messages() const {
        // Slots name their message and not their owner, so they have to go while the messages that
        // lead to them still exist.
        for (const Record& message : db.messages.where(ofTarget("CCMG_CLIENTID")))
            db.messageSlots.removeWhere({{"CCMGD_CCMG_ID", message["CCMG_ID"]}});
        db.messages.removeWhere(ofTarget("CCMG_CLIENTID"));
        // The groups come before the slots, because each copied slot needs the new id of its group
        // as well as that of its message.
        const QHash<int, int> copies = groups(db.messageGroups);
        for (const Record& message : db.messages.where(ofSource("CCMG_CLIENTID"))) {
            const int id = db.messages.insertCopy(message, ofTarget("CCMG_CLIENTID"));
            for (const Record& slot : db.messageSlots.where({{"CCMGD_CCMG_ID", message["CCMG_ID"]}}))
                db.messageSlots.insertCopy(
                    slot, {{"CCMGD_CCMG_ID", id}, {"CCMGD_MSGGRP_ID", copies[slot["CCMGD_MSGGRP_ID"].toInt()]}});
        }
    }

    /// The slots that the service imposes are not the shop's to copy or to lose.
    void pubs() const {
        // The same condition limits both loops, so mandatory slots are neither deleted from the
        // target nor taken from the source.
        const Record optional{{"CCP_MANDATORY", false}};
        for (const Record& pub : db.pubs.where(joined(optional, ofTarget("CCP_CLIENTID")))) {
            db.pubPeriods.removeWhere({{"CCPD_CCP_ID", pub["CCP_ID"]}});
            db.pubs.remove(pub["CCP_ID"]);
        }
        for (const Record& pub : db.pubs.where(joined(optional, ofSource("CCP_CLIENTID")))) {
            const int id = db.pubs.insertCopy(pub, ofTarget("CCP_CLIENTID"));
            for (const Record& period : db.pubPeriods.where({{"CCPD_CCP_ID", pub["CCP_ID"]}}))
                db.pubPeriods.insertCopy(period, {{"CCPD_CCP_ID", id}});
        }
    }

    // Adds what the target lacks and deletes nothing, so a second run changes nothing. Only the
    // owner and the medium are carried over; other columns of the source's entry are not.
    void blacklist() const {
        for (const Record& entry : db.blacklist.where(ofSource("CCB_CLIENTID"))) {
            const Record copy = joined(ofTarget("CCB_CLIENTID"), {{"CCB_MED_ID", entry["CCB_MED_ID"]}});
            if (db.blacklist.first(copy).isEmpty())
                db.blacklist.insert(copy);
        }
    }

    void volumes() const {
        db.volumePoints.removeWhere(ofTarget("CCV_CLIENTID"));
        // The points hold group ids of the source, so the map must be ready before they are
        // copied.
        const QHash<int, int> copies = groups(db.volumeGroups);
        for (const Record& point : db.volumePoints.where(ofSource("CCV_CLIENTID")))
            db.volumePoints.insertCopy(
                point, joined(ofTarget("CCV_CLIENTID"), {{"CCV_VOLGRP_ID", copies[point["CCV_VOLGRP_ID"].toInt()]}}));
    }
};

// Each flag in the request switches on one kind of content. The answer lists the logins handled,
// even those for which no flag was set.
Record toolAccountCopy(Context& context, const Value& request) {
    const Record source = context.account(request["ccc_id_source"]);
    ValueList copied;
    for (const Value& login : request["ar_client_logins"].toList()) {
        // An account copied onto itself would lose its groups, messages and volume points, since
        // the target's rows are deleted before the source's are read.
        if (login == source["CCC_LOGIN"])
            continue;
        const Copy copy{context.db, source,
                        required(context.db.accounts.first({{"CCC_LOGIN", login}}), "login " + login.toText())};
        if (flag(request["ambiances"]))
            copy.ambiances();
        if (flag(request["messages_fixes"]))
            copy.messages();
        if (flag(request["annonces"]))
            copy.pubs();
        if (flag(request["blacklist"]))
            copy.blacklist();
        if (flag(request["volumes"]))
            copy.volumes();
        copied.append(login);
    }
    return {{"result", copied}};
}

// Answers "1" or "0" as text, and does not say whether the login, the password or the account's
// state was the reason for a "0".
Record toolCheckLogin(Context& context, const Value& request) {
    const Record account = context.db.accounts.first({{"CCC_LOGIN", request["login"]}, {"CCC_PASS", request["pass"]}});
    return {{"result", Record{{"actif", flag(account["actif"]) ? "1" : "0"}}}};
}

Record subscriberOf(const Database& db, const Value& email) {
    return db.accounts.first({{"email", email.toText().toLower()}});
}

Record getInfoFromEmailAbo(Context& context, const Value& request) {
    const int clientId = subscriberOf(context.db, request["email"])["CCC_CLIENTID"].toInt();
    return {{"result", Record{{"clientid", QString::number(clientId)}}}};
}

Record sendCredentialsForRadio(Context& context, const Value& request) {
    const Record subscriber = subscriberOf(context.db, request["email"]);
    // The emptiness test makes an address without an account fail whatever `clientid` the request
    // gives; the ids are compared as numbers.
    if (subscriber.isEmpty() || subscriber["CCC_CLIENTID"].toInt() != request["clientid"].toInt())
        throw Refusal{"This address is not the subscription's"};
    // The request is recorded as a row among the sent mails; nothing is sent from here.
    context.db.sentMails.insert(context.db.sentMails.columnsOf(request.toRecord()));
    return {};
}

} // namespace

Methods accountToolMethods() {
    return {
        {"toolAccountCopy", toolAccountCopy},
        {"toolCheckLogin", toolCheckLogin},
        {"getInfoFromEmailAbo", getInfoFromEmailAbo},
        {"sendCredentialsForRadio", sendCredentialsForRadio},
    };
}

} // namespace tessarune::demo
