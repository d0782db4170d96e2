#pragma once

#include "helpers/ObservableList.h"
#include "models/MediaMP3.h"

#include <QDateTime>

namespace tessarune {

/// One entry of a RuZizi.
struct PlaylistItem {
    // What an entry stands for. Advertisement slots use the same kinds.
    static constexpr char PL_CRENEAU[] = "creneau";
    static constexpr char PL_MP3[] = "mp3";
    static constexpr char PL_DIR[] = "dir";
    static constexpr char PL_SQL[] = "sql";
    static constexpr char PL_GRP[] = "grp";
    static constexpr char PL_XOV[] = "xov";
    static constexpr char PL_XOVONLY[] = "xovonly";

    /// Added today.
    PlaylistItem();
    /// Leaves `media` null.
    explicit PlaylistItem(const Record& record);

    Record object() const;

    int id = 0;
    int med_id = 0;
    int rad_id = 0;
    NullableText type = "";
    /// The folder of a `PL_DIR` entry.
    NullableText rep_path = "";
    /// The service's own selection of a `PL_SQL` entry, and its label.
    NullableText tagsql, tagsql_name;
    /// Null until the RuZizi's playlist has been loaded.
    Shared<MediaMP3> media;
    /// From 1.
    int position = 0;
    QDate dt_added;
};

/// What replaces a catalogue radio's name, description and picture for the shop's activity; empty replaces nothing.
struct RadioExtItem {
    RadioExtItem() = default;
    explicit RadioExtItem(const Record& record);

    Record object() const;

    int id = 0;
    int rad_id = 0;
    NullableText activity = "";
    QString name, info, pic_mini, pic_big;
};

/// A source of music: a catalogue radio offered as a suggestion, a genre radio or one of the shop's RuZizis.
struct Radio {
    static constexpr char TYPE_RADIO_TQ[] = "radio_tq";
    static constexpr char TYPE_RADIO_GENRE[] = "radio_genre";
    static constexpr char TYPE_RADIO_CLIENT[] = "radio_client";
    static constexpr char PLAYMODE_POSITION[] = "position";
    static constexpr char PLAYMODE_SHUFFLE[] = "shuffle";
    static constexpr char SHAREMODE_PRIVATE[] = "private";
    static constexpr char SHAREMODE_PUBLIC[] = "public";

    /// Created now.
    Radio();
    explicit Radio(const Record& record);

    int getDuration_sec() const;
    /// The styles of the playlist's media, each labelled with its count ("pop 2"), the most frequent first.
    QStringList getStylesCount() const;
    /// Whether it may play in some hours only.
    bool isRadRestriction() const { return start != 0 || end != 0; }
    Record object() const;

    /// 0 for a RuZizi that has not been saved.
    int id = 0;
    int clientid = 0;
    NullableText name = "";
    int position = 0;
    bool toplist_en = false;
    NullableText type = "";
    bool commune = false;
    ObservableList<PlaylistItem> playlist;
    NullableText activity = "";
    /// Values of `dp_recommande`, separated by ";".
    NullableText recommande = "";
    /// Plain, or in several languages: see `decRadioInfo`.
    NullableText info = "";
    /// The hours in which it may play: see `isInHourWindow`.
    int start = 0, end = 0;
    int picnum = 1;
    NullableText playmode = PLAYMODE_POSITION;
    NullableText sharemode = SHAREMODE_PRIVATE;
    QDateTime dt_created;
    RadioExtItem radioext;
};

} // namespace tessarune
