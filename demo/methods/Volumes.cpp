#include "demo/methods/Methods.h"

#include "demo/data/Calendar.h"

namespace tessarune::demo {
namespace {

/// The second argument could name a group to start from; the player always sends 0.
Record saveCCVolGroup(Context& context, const Value& form, const Value&) {
    return saved(context.db.volumeGroups, form);
}

Record delCCVolGroup(Context& context, const Value& form) {
    deleteGroup(context.db.volumeGroups, context.db.volumePoints, "CCV_VOLGRP_ID", form["id"]);
    return {};
}

Record saveCCVolNew(Context& context, const Value& form) {
    return saved(context.db.volumePoints, form);
}

Record delCCVol(Context& context, const Value& id) {
    context.db.volumePoints.remove(id);
    return {};
}

Record dupliqueVolume(Context& context, const Value& request) {
    copyDay(context.db.volumePoints, {{"CCV_CLIENTID", request["client_id"]}, {"CCV_VOLGRP_ID", request["grp_id"]}},
            sourceDay(request), destinationDays(request));
    return volumesOf(context, request["client_id"]);
}

} // namespace

Methods volumeMethods() {
    return {
        {"saveCCVolGroup", saveCCVolGroup}, {"delCCVolGroup", delCCVolGroup},
        {"saveCCVolNew", saveCCVolNew},     {"delCCVol", delCCVol},
        {"dupliqueVolume", dupliqueVolume},
    };
}

Record volumesOf(const Context& context, const Value& clientId) {
    Rows groups = context.db.volumeGroups.where({{"VOLGRP_CLIENTID", clientId}});
    groups.prepend(defaultGroup(context.db.volumeGroups));
    return {{"grps_vol", listOf(groups)},
            {"result_vol", listOf(context.db.volumePoints.where({{"CCV_CLIENTID", clientId}}))}};
}

} // namespace tessarune::demo
