// The core's editing facade: fixed messages, announcements and advertisements.

#include "controllers/RadioCore.h"

#include "controllers/core/CoreContext.h"
#include "controllers/editing/Checks.h"
#include "controllers/editing/EditorLists.h"
#include "controllers/editing/Requests.h"
#include "events/Commands.h"
#include "events/RadioEvents.h"
#include "models/CCMsgs.h"

namespace tessarune {

void RadioCore::communicationsEdit(int page) {
    dispatch(RadioEvents::VIEW_EDIT_COMMUNICATIONS, page);
}

void RadioCore::msgfixGroupSave(const Shared<CCMsgsGroupeItem>& group, const Shared<CCMsgsGroupeItem>& source,
                                const QObject* caller) {
    CORE_LOG.debug("msgfixGroupSave");
    // Both groups travel in one payload, in the order group, source, and whoever handles the
    // command must read them in that order.
    dispatch(Commands::SAVE_CC_MSGS_GROUP, {group, source}, caller);
}

void RadioCore::msgfixGroupeDel(const Shared<CCMsgsGroupeItem>& group) {
    dispatch(Commands::DEL_CC_MSGS_GROUP, group);
}

void RadioCore::msgfixPeriodSave(const Shared<CCMsgsPeriodsItem>& slot, const QObject* caller) {
    CORE_LOG.debug("msgfixPeriodSave");
    // The slot itself is handed over, not a copy, so changes made to it elsewhere stay visible to
    // the command through the same pointer.
    dispatch(Commands::SAVE_CC_MSGS_NEW, slot, caller);
}

void RadioCore::msgfixDel(const Shared<CCMsgsPeriodsItem>& slot) {
    dispatch(Commands::DEL_CC_MSGS, slot);
}

void RadioCore::dupliqueMsgFixe(int day, const QString& days_dest, const CCMsgsGroupeItem& group,
                                const QObject* caller) {
    CORE_LOG.debug("dupliqueMsgFixe");
    // The day goes out in the numbering it came in, whereas dupliqueVolume converts it first. The
    // request carries only the group's id, not its contents.
    dispatch(Commands::DUPLIQUE_MSGS, dayCopyRequest(account(), day, days_dest, group), caller);
}

SharedList<CCMsgItem> RadioCore::msgfixGetDataProvider(const CCMsgsGroupeItem& group, int day) const {
    // Before the messages are there the editor gets an empty list. The rows are new objects, so
    // setting a field on one leaves the shared message as it was, but the slot inside each row is
    // the shared one.
    return cc_msgs ? messageRowsOn(*cc_msgs, group.id, day) : SharedList<CCMsgItem>();
}

bool RadioCore::msgfixCheckMessageGroupName(const CCMsgsGroupeItem& group, const QString& name) const {
    // The group's own id is left out of the search, so saving it again under its present name
    // passes, even with other letter case. Without messages there is nothing to compare with, and
    // any name is free.
    return !cc_msgs || isNameFree(cc_msgs->lst_groupes, &DatedGroup::label, group.id, name);
}

QString RadioCore::msgfixCheckDateOverLaps(QDate start, QDate end, const CCMsgsGroupeItem* group) const {
    // The result is the warning to show, and an empty text means that the period may be used. With
    // a null group the period is held against all groups but the default one; with a group, its
    // own dates are skipped too, or a small shift of its period would clash with itself.
    return cc_msgs ? checkPeriod(cc_msgs->lst_groupes, group, start, end) : QString();
}

void RadioCore::customerMsgAdd(const Record& recording, const QObject* caller) {
    dispatch(Commands::CUSTOMER_MESSAGE_ADD, recording, caller);
}

void RadioCore::customerAnnonceAdd(const Record& recording, const QObject* caller) {
    dispatch(Commands::CUSTOMER_ANNONCE_ADD, recording, caller);
}

void RadioCore::customerMessageDel(const Shared<CCMsgItem>& message) {
    dispatch(Commands::CUSTOMER_MESSAGE_DEL, message);
}

void RadioCore::AnnonceClientDelete(const Shared<CCPubItem>& slot) {
    dispatch(Commands::DELETE_CC_PUBS_CLIENT, slot);
}

void RadioCore::AnnonceUpdateNbr(const Shared<CCPubItem>& slot) {
    dispatch(Commands::UPDATE_CC_PUBS_NBR, slot);
}

void RadioCore::pubPeriodSave(const Shared<CCPubsPeriodsItem>& period, const QObject* caller) {
    dispatch(Commands::PUB_PERIODE_SAVE, period, caller);
}

void RadioCore::pubPeriodDelete(const Shared<CCPubsPeriodsItem>& period) {
    dispatch(Commands::PUB_PERIODE_DELETE, period);
}

void RadioCore::loadMediasBlackList(const Shared<CCPubItem>& slot, const QObject* caller) {
    dispatch(Commands::LOAD_MEDIAS_FOR_BL, slot, caller);
}

} // namespace tessarune
