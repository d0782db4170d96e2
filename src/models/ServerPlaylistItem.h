#pragma once

#include "helpers/ObservableList.h"
#include "models/MediaMP3.h"

namespace tessarune {

/// One entry of an hour's playlist.
struct PlayableItem {
    PlayableItem() = default;
    /// Leaves `media` null.
    explicit PlayableItem(const Record& record);

    /// A type of `QueueItem`.
    NullableText type;
    /// Ready to be played as it stands.
    NullableText url;
    NullableText label;
    /// In seconds.
    int duration = 0;
    NullableText artist;
    Shared<MediaMP3> media;
    bool CCP_MANDATORY = false;
    int CCP_ID = 0;
};

/// An entry that the service attaches to a time of the hour.
struct FixItem {
    FixItem() = default;
    explicit FixItem(const Record& record);

    /// 1 = Sunday to 7 = Saturday.
    int day = 0;
    /// In seconds since midnight.
    int hour = 0;
    NullableText label;
    NullableText type;
    NullableText url;
    int duration = 0;
};

/// The playlist of one hour.
struct ServerPlaylistItem {
    ServerPlaylistItem() = default;
    /// The day and the hour are those of the request; the rest is the answer's.
    ServerPlaylistItem(const Record& request, const Record& answer);

    QDate date;
    int hour = 0;
    NullableText played_name;
    int played_id = 0;
    /// In the service's own words; for the log only.
    NullableText play_mode;
    /// One of the core's play modes.
    NullableText play_type;
    /// What an hour of a grid plays: "RADIO", "AMBIANCE" or "RUZIZI".
    NullableText play_sous_type;
    int sous_type_played_id = 0;
    /// Of all the entries, in seconds.
    qint64 total_duration = 0;
    /// The page served of a RuZizi that lasts more than an hour.
    int page_ruzizi = 0;
    int picnum = 0;
    ObservableList<PlayableItem> listPlayableItems;
    ObservableList<FixItem> fix;
};

} // namespace tessarune
