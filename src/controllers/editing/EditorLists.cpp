/*
 * Builds the lists that the editors show from the collections that the core holds. The facade
 * methods pass a group or grid id and a day, and get back the matching entries. Message rows are
 * fresh objects made for display, while grid elements are switched to the day in place. Style rows
 * come from a constant table.
 */
#include "controllers/editing/EditorLists.h"

#include "helpers/Constants.h"
#include "models/CCModels.h"
#include "models/CCMsgs.h"

namespace tessarune {
namespace {

// Field by field copy, which leaves out the message's other slots. The slot's hour is repeated on
// the row because messageRowsOn sorts by it.
Shared<CCMsgItem> rowOf(const CCMsgItem& message, const Shared<CCMsgsPeriodsItem>& slot) {
    const auto row = std::make_shared<CCMsgItem>();
    row->id = message.id;
    row->clientid = message.clientid;
    row->enabled = message.enabled;
    row->label = message.label;
    row->med_id = message.med_id;
    row->media = message.media;
    row->pos = message.pos;
    row->msgFixHour = slot->hour;
    row->list_CCMsgsPeriods.append(slot);
    return row;
}

} // namespace

SharedList<CCModelItem> gridElementsOn(const CCModels& grids, int gridId, int day) {
    const auto elements =
        grids.lstModels.select([gridId](const CCModelItem& element) { return element.modgrp_id == gridId; });
    // Must run before the list is read, since the caller expects each element to answer for this
    // day.
    for (const auto& element : elements)
        element->selectRecordsetForDay(day);
    return elements;
}

SharedList<CCMsgItem> messageRowsOn(const CCMsgs& messages, int groupId, int day) {
    SharedList<CCMsgItem> rows;
    for (const auto& message : messages.list) {
        // A message with slots at 9 and 15 on this day gives two rows, and one with no matching
        // slot gives none.
        for (const auto& slot : message->list_CCMsgsPeriods) {
            if (slot->day == day && slot->msggrp_grp_id == groupId)
                rows.append(rowOf(*message, slot));
        }
    }
    // Stable, so rows with the same hour keep the order of the messages, then of their slots.
    std::ranges::stable_sort(rows, {}, &CCMsgItem::msgFixHour);
    return rows;
}

QList<StyleChoice> styleChoices(const QStringList& excluded, const Shared<AmbianceItem>& ambiance, bool withAll) {
    QList<StyleChoice> choices;
    // This row comes first, carries no ambiance even when one was passed, and is not subject to
    // the exclusions.
    if (withAll)
        choices.append({{"_all", "_all"}, nullptr});
    for (const PickItem& style : Constants::dp_style) {
        if (!excluded.contains(style.value))
            choices.append({style, ambiance});
    }
    return choices;
}

} // namespace tessarune
