#include "views/popups/messages/MessageSlotsPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "views/base/Labels.h"
#include "views/popups/recordings/Prelistening.h"

namespace tessarune {
namespace {

constexpr int PLACEHOLDER_ID = 0;

const Shared<CCMsgsPeriodsItem>& slotOf(const CCMsgItem& row) {
    return row.list_CCMsgsPeriods.at(0);
}

QString placeholderLabel() {
    return qtTrId("msgfix_err_no_message_selected");
}

} // namespace

MessageSlotsPresenter::MessageSlotsPresenter(Presenter* tab)
    : Presenter(tab), rows_{{"message", [this](const CCMsgItem& row) { return choiceOf(row); }},
                            {"hour", &CCMsgItem::getHour},
                            {"minute", &CCMsgItem::getMin},
                            {"hasMessage", [](const CCMsgItem& row) { return row.id != PLACEHOLDER_ID; }},
                            {"waiting", [this](const CCMsgItem& row) {
                                 return slotOf(row)->id == 0 && beingCreated_.contains(slotOf(row));
                             }}} {
    using namespace RadioEvents;
    using Self = MessageSlotsPresenter;

    rows_.setKey([](const CCMsgItem& row) { return reinterpret_cast<qintptr>(slotOf(row).get()); });

    listen(CUSTOMER_MESSAGE_ADD_RESULT, &Self::rebuild);
    listen(CC_MESSAGE_CLIENT_DELETED, &Self::rebuild);
    listen(CC_MSGS_DELETED, &Self::rebuild);
    listen(CC_MSGS_NEW_SAVED, &Self::reveal);
    listen(LANGUE_CHANGED, &Self::messagesChanged);
    connect(&core(), &RadioCore::commandsEnded, this, [this](const QObject* caller) {
        if (caller == this) {
            beingCreated_.clear();
            rows_.refresh();
        }
    });
}

QStringList MessageSlotsPresenter::messages() const {
    QStringList labels;
    for (const auto& message : choices_)
        labels.append(message->id == PLACEHOLDER_ID ? placeholderLabel() : QString(message->label));
    return labels;
}

QStringList MessageSlotsPresenter::hours() const {
    return labelsOf(core().ac_hours);
}

QStringList MessageSlotsPresenter::minutes() const {
    return labelsOf(core().ac_mins);
}

void MessageSlotsPresenter::show(Shared<CCMsgsGroupeItem> group, int day) {
    group_ = std::move(group);
    day_ = day;
    rebuild();
}

void MessageSlotsPresenter::add() {
    if (!group_)
        return;
    const auto slot = std::make_shared<CCMsgsPeriodsItem>();
    slot->day = day_;
    slot->msggrp_grp_id = group_->id;
    slot->groupe = *group_;
    slot->enabled = true;
    placeholder()->list_CCMsgsPeriods.append(slot);
    reveal(slot);
}

void MessageSlotsPresenter::edit(int row, int message, int hour, int minute) {
    const Shared<CCMsgItem> edited = rows_.at(row), chosen = choices_.value(message);
    if (!edited || !chosen || hour < 0 || minute < 0)
        return;
    const Shared<CCMsgsPeriodsItem> slot = slotOf(*edited);
    slot->ccmg_id = chosen->id;
    slot->hour = core().ac_hours.value(hour).value * 3600 + core().ac_mins.value(minute).value * 60;
    slot->med_id = chosen->med_id;
    slot->client_id = core().cconfig->clientid;
    if (slot->id == 0)
        beingCreated_.append(slot);

    // The row shows the choice until the answer rebuilds it.
    edited->id = chosen->id;
    edited->media = chosen->media;
    edited->msgFixHour = slot->hour;
    rows_.refresh(row);
    core().msgfixPeriodSave(slot, this);
}

void MessageSlotsPresenter::prelisten(int row) {
    const Shared<CCMsgItem> shown = rows_.at(row);
    if (!shown || !shown->media)
        return;
    core().playMedia(prelistening(*shown->media, "msg"));
}

void MessageSlotsPresenter::remove(int row) {
    if (const Shared<CCMsgItem> shown = rows_.at(row))
        confirm(qtTrId("msgfix_confirmation_suppression_programmation"),
                [this, slot = slotOf(*shown)] { core().msgfixDel(slot); });
}

void MessageSlotsPresenter::rebuild() {
    change(choices_, core().cc_msgs ? core().cc_msgs->list.items() : SharedList<CCMsgItem>(),
           &MessageSlotsPresenter::messagesChanged);
    rows_.setItems(group_ ? core().msgfixGetDataProvider(*group_, day_) : SharedList<CCMsgItem>());
}

void MessageSlotsPresenter::reveal(const Shared<CCMsgsPeriodsItem>& slot) {
    rebuild();
    emit rowPlaced(rows_.indexWhere([&slot](const CCMsgItem& row) { return slotOf(row) == slot; }));
}

int MessageSlotsPresenter::choiceOf(const CCMsgItem& row) const {
    const auto found = std::ranges::find(choices_, row.id, &CCMsgItem::id);
    return found == choices_.end() ? -1 : static_cast<int>(found - choices_.begin());
}

Shared<CCMsgItem> MessageSlotsPresenter::placeholder() {
    ObservableList<CCMsgItem>& list = core().cc_msgs->list;
    if (const auto present = list.findById(PLACEHOLDER_ID))
        return present;
    const auto message = std::make_shared<CCMsgItem>();
    message->media = nullptr;
    message->pos = -1;
    message->clientid = core().cconfig->clientid;
    message->label = placeholderLabel();
    list.append(message);
    return message;
}

} // namespace tessarune
