/*
 * Edits the weekly grids, which say what plays at each hour of each day, and lists them for the
 * player. A grid's elements each name a radio or an ambiance and hold one text column for each
 * day, `CCM_D1` to `CCM_D7`, with a character per hour. The edits write to the context's tables,
 * and `gridsOf` reads them back, joining each element with what it plays. Deleting a grid takes
 * its elements along.
 */
#include "demo/methods/Methods.h"

#include "demo/data/Calendar.h"

#include <QRegularExpression>

namespace tessarune::demo {
namespace {

Record saveCCModelGroup(Context& context, const Value& form) {
    return saved(context.db.grids, form);
}

Record delCCModelGroup(Context& context, const Value& form) {
    context.db.grids.remove(form["id"]);
    context.db.gridElements.removeWhere({{"CCM_MODGRP_ID", form["id"]}});
    return {};
}

Record addGridElements(Context& context, const Value& request) {
    ValueList added;
    for (const Value& element : request["elements"].toList()) {
        // The playlist takes the radio unless `CCM_RAD_ID` is 0, and then the ambiance, so an
        // ambiance element needs a 0 there.
        const int id = context.db.gridElements.insert({{"CCM_MODGRP_ID", request["modgrp_id"]},
                                                       {"CCM_RAD_ID", element["rad_id"].toInt()},
                                                       {"CCM_AMB_ID", element["amb_id"].toInt()}});
        added.append(joined(element.toRecord(), {{"id", QString::number(id)}, {"modgrp_id", request["modgrp_id"]}}));
    }
    return {{"ret", added}};
}

Record delCCModel(Context& context, const Value& form) {
    context.db.gridElements.remove(form["id"]);
    return {};
}

Record saveCCModelHour(Context& context, const Value& request) {
    static const QRegularExpression DAY_COLUMN("^CCM_D[1-7]$");
    // Giving an hour to one element may take it from another, so up to two rows change. Each value
    // replaces the whole text of the day, in which hour 8 is the ninth character and "1" means
    // that the element plays.
    for (const Value& element : {request["selected"], request["unselected"]}) {
        if (element["id"].toInt() == 0) // no element gave the hour up
            continue;
        const QString column = element["DAY_FIELD"].toText();
        // The request names the column to write, so a name that is no day column, such as CCM_D8,
        // is refused before the update.
        if (!DAY_COLUMN.match(column).hasMatch())
            throw Refusal{"Unknown day " + column};
        context.db.gridElements.update(element["id"], {{column, element["value"]}});
    }
    return {};
}

Record dupliqueGrid(Context& context, const Value& request) {
    const auto column = [](int day) { return QString("CCM_D%1").arg(day); };
    const int source = sourceDay(request);
    for (const Record& element : context.db.gridElements.where({{"CCM_MODGRP_ID", request["grp_id"]}})) {
        // `day_source` is used as a column number as it stands; the destination days go through
        // `sundayFirst` first.
        for (const int day : destinationDays(request))
            context.db.gridElements.update(element["CCM_ID"], {{column(sundayFirst(day)), element[column(source)]}});
    }
    return gridsOf(context, request["client_id"], request["activity"]);
}

} // namespace

Methods gridMethods() {
    return {
        {"saveCCModelGroup", saveCCModelGroup}, {"delCCModelGroup", delCCModelGroup},
        {"addGridElements", addGridElements},   {"delCCModel", delCCModel},
        {"saveCCModelHour", saveCCModelHour},   {"dupliqueGrid", dupliqueGrid},
    };
}

Record gridsOf(const Context& context, const Value& clientId, const Value& activity) {
    const Database& db = context.db;
    const Rows grids = db.grids.where({{"MODGRP_CLIENTID", clientId}});
    ValueList elements;
    for (const Record& grid : grids) {
        for (const Record& element : db.gridElements.where({{"CCM_MODGRP_ID", grid["MODGRP_ID"]}})) {
            const Record radio = context.radio(db.radios.find(element["CCM_RAD_ID"]), activity);
            elements.append(joined(joined(element, radio), db.ambiances.find(element["CCM_AMB_ID"])));
        }
    }
    return {{"groupes", listOf(grids)}, {"result_modeles", elements}};
}

} // namespace tessarune::demo
