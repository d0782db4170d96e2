#pragma once

#include "helpers/ObservableList.h"
#include "platform/Value.h"

namespace tessarune {

struct AmbianceItem;
struct CCModelGroupeItem;
struct Radio;

/// A favourite of the account. Of the three ids, only the one that its type needs is not 0.
struct CCFavorisItem {
    static constexpr char TYPE_AMBIANCE[] = "ambiance";
    static constexpr char TYPE_SUGGESTION[] = "suggestion";
    static constexpr char TYPE_RUZIZI[] = "ruzizi";
    static constexpr char TYPE_GENRE[] = "genre";
    static constexpr char TYPE_GRID[] = "grid";

    CCFavorisItem() = default;
    explicit CCFavorisItem(const Record& record);

    Record object() const;

    /// To the service, 0 asks for an addition and 1 for a removal.
    int id = 0;
    int clientid = 0;
    int amb_id = 0;
    int rad_id = 0;
    int modgrp_id = 0;
    NullableText type = "";
    /// The name and the picture number of the target.
    NullableText label;
    int pic = 0;
};

/// The lists in which the target of a favourite is found.
struct FavorisTargets {
    const ObservableList<Radio>& suggestions;
    const ObservableList<Radio>& genres;
    const ObservableList<Radio>& ruzizis;
    const ObservableList<AmbianceItem>& ambiances;
    const ObservableList<CCModelGroupeItem>& grids;
};

/// Gives the favourite the name and the picture of its target; leaves it alone when the target is not found.
void describeFavoris(CCFavorisItem& favourite, const FavorisTargets& targets);

} // namespace tessarune
