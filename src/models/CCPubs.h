#pragma once

#include "helpers/ObservableList.h"
#include "models/MediaMP3.h"

namespace tessarune {

/// A slot of announcements, jingles or advertisements, which the service works into the hourly playlists.
struct CCPubItem {
    // The values of `type_creneau`.
    static constexpr char CRENEAU_PUBS[] = "creneau pubs";
    static constexpr char CRENEAU_MESSAGES[] = "creneau messages";
    static constexpr char CRENEAU_JINGLES[] = "creneau jingles";

    CCPubItem() = default;
    explicit CCPubItem(const Record& record);

    /// The sort key: the last folder of a label such as "a/b/", else the label itself.
    QString label2() const;
    Record object() const;

    int id = 0;
    int med_id = 0;
    int clientid = 0;
    /// Plays per hour.
    int nbr = 0;
    /// Imposed by the service: the shop may change neither `nbr` nor `enabled`.
    bool mandatory = false;
    bool enabled = true;
    /// A kind of `PlaylistItem`.
    NullableText type = "";
    NullableText rep_path = "";
    NullableText type_creneau;
    NullableText label = "-";
    NullableText tagsql, tagsql_name;
    Shared<MediaMP3> mediaMP3 = std::make_shared<MediaMP3>();
    /// The slot's blacklist panel in the editor: -1 never opened, 0 closed, 1 open.
    int has_bl = -1;
    /// The tracks listed in that panel while it is open.
    ObservableList<MediaMP3> has_bl_dp;
};

/// One broadcast period of a slot.
struct CCPubsPeriodsItem {
    /// Named in the interface's language.
    CCPubsPeriodsItem();
    explicit CCPubsPeriodsItem(const Record& record);

    bool holdsAt(QDate date, int hour) const;
    Record object() const;

    /// 0 until the service has saved it.
    int id = 0;
    /// The slot.
    int ccp_id = 0;
    /// From hour `h1` up to, but not including, hour `h2`; 0 is midnight on either side.
    int h1 = 0, h2 = 0;
    /// First and last day, both included; no date leaves that side open.
    QDate d1, d2;
    /// 0 = every day, else 1 = Sunday to 7 = Saturday.
    int day = 0;
    NullableText label;
};

/// The account's slots, and the periods of them all.
struct CCPubs {
    /// Replaces everything by the `result_pubs` and `result_pubs_dates` of an answer, and sorts the slots.
    void load(const Record& answer);
    /// Keeps the slots sorted by `type`, then by `label2`, from now on.
    void sortList();
    SharedList<CCPubsPeriodsItem> getPeriods(const CCPubItem& slot) const;
    /// A slot holds when one of its periods does, and always when it has none.
    bool holdsAt(const CCPubItem& slot, QDate date, int hour) const;

    ObservableList<CCPubItem> list;
    ObservableList<CCPubsPeriodsItem> list_periods;
};

} // namespace tessarune
