/*
 * Converts a favourite between the service's records and memory, and refreshes what is shown of
 * it. The written record leaves out `label` and `pic`, which come from the record read or from
 * describeFavoris.
 */
#include "models/CCFavorisItem.h"

#include "models/AmbianceItem.h"
#include "models/CCModels.h"
#include "models/Radio.h"

namespace tessarune {

CCFavorisItem::CCFavorisItem(const Record& record) {
    id = record["CCF_ID"].toInt();
    clientid = record["CCF_CLIENTID"].toInt();
    amb_id = record["CCF_AMB_ID"].toInt();
    rad_id = record["CCF_RAD_ID"].toInt();
    modgrp_id = record["CCF_MODGRP_ID"].toInt();
    type = record["CCF_TYPE"].toText();
    label = record["LABEL"].toText();
    pic = record["PIC"].toLeadingInt();
}

Record CCFavorisItem::object() const {
    return {{"id", id},         {"clientid", clientid},   {"amb_id", amb_id},
            {"rad_id", rad_id}, {"modgrp_id", modgrp_id}, {"type", type}};
}

void describeFavoris(CCFavorisItem& favourite, const FavorisTargets& targets) {
    // One generic body serves lists of different element types: std::invoke reads the name through
    // whichever member pointer is passed, and each target type must have a `picnum`.
    const auto copyFrom = [&favourite](const auto& list, int id, auto name) {
        if (const auto target = list.findById(id)) {
            favourite.label = std::invoke(name, target);
            favourite.pic = target->picnum;
        }
    };
    // Three types share `rad_id`, so the type decides which list is searched: `rad_id` 12 with
    // type "genre" is looked up in `genres` alone. A type outside these five changes nothing.
    if (favourite.type == CCFavorisItem::TYPE_SUGGESTION)
        copyFrom(targets.suggestions, favourite.rad_id, &Radio::name);
    else if (favourite.type == CCFavorisItem::TYPE_GENRE)
        copyFrom(targets.genres, favourite.rad_id, &Radio::name);
    else if (favourite.type == CCFavorisItem::TYPE_RUZIZI)
        copyFrom(targets.ruzizis, favourite.rad_id, &Radio::name);
    else if (favourite.type == CCFavorisItem::TYPE_AMBIANCE)
        copyFrom(targets.ambiances, favourite.amb_id, &AmbianceItem::label);
    else if (favourite.type == CCFavorisItem::TYPE_GRID)
        copyFrom(targets.grids, favourite.modgrp_id, &CCModelGroupeItem::label);
}

} // namespace tessarune
