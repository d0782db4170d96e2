#pragma once

#include "helpers/ObservableList.h"
#include "platform/Value.h"

namespace tessarune {

/// The filters of an ambiance or of one of its lines. Each text is a list of values, each followed by ";"; the empty
/// text filters nothing.
struct AmbianceFilters {
    int f_an1 = 0, f_an2 = 0;
    NullableText f_years = "";
    NullableText f_langue = "";
    NullableText f_genre = "";
    NullableText f_tempo = "";
    NullableText f_ensemble = "";
    NullableText f_sexe = "";
    /// "hit;" for hits only.
    NullableText f_auxtag = "";

protected:
    AmbianceFilters() = default;
    AmbianceFilters(const Record& record, const QString& keyPrefix);

    void appendFiltersTo(Record& object) const;
};

/// One line of an ambiance: a music style with its share of the mix.
struct AmbianceObjectItem : AmbianceFilters {
    static constexpr char TYPE_STYLE[] = "SQL_STYLE";
    static constexpr char TYPE_RADIOSQL[] = "SQL_RADIO";

    AmbianceObjectItem() = default;
    explicit AmbianceObjectItem(const Record& record);

    Record object() const;

    /// 0 until the service has saved it.
    int id = 0;
    int amb_id = 0;
    NullableText label = "";
    int percent = 0;
    NullableText type = "";
    /// A value of `dp_style`.
    NullableText style = "";
    /// The filters apply.
    bool f_enabled = true;
};

/// A mix of music styles that the shop composes.
struct AmbianceItem : AmbianceFilters {
    AmbianceItem() = default;
    explicit AmbianceItem(const Record& record);

    Record object() const;

    /// 0 until the service has saved it.
    int id = 0;
    int ccc_id = 0;
    NullableText label = "";
    NullableText info = "";
    int picnum = 1;
    /// The track that it was made from; 0 for none.
    int from_med_id = 0;
    /// That track's label and artist.
    NullableText from_med_str = "", from_med_artist;
    ObservableList<AmbianceObjectItem> list_amob;
};

} // namespace tessarune
