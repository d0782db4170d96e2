#pragma once

#include "platform/Shared.h"
#include "platform/Value.h"

#include <QDate>

namespace tessarune {

/// A media file as the service describes it: a track, a message, an announcement, a jingle or an advertisement.
struct MediaMP3 {
    MediaMP3() = default;
    explicit MediaMP3(const Record& record);
    /// The media of a row of a search or of a RuZizi, which also says whether it is blacklisted.
    static Shared<MediaMP3> listed(const Record& row);

    /// The address that the file is played from. Its pieces are joined as they stand.
    QString getMediaUrl() const;
    /// Whether the shop uploaded it.
    bool isOwnRecording() const;
    /// Every field under its own name.
    Record object() const;

    int id = 0;
    int clientid = 0;
    /// The folder below the server's "/medias/", with its closing "/".
    NullableText basedir = "";
    /// The file's name.
    NullableText name = "";
    bool is_dir = false;
    /// The title shown.
    NullableText label = "";
    NullableText type = "";
    NullableText habillage = "";
    /// In seconds.
    int duration = 0;
    QDate d1, d2;
    NullableText server = "";
    /// Also the key of the cover picture.
    NullableText md5;
    NullableText size;
    NullableText title = "", artist = "", album = "";
    int year = 0;
    NullableText tempo = "", ensemble = "", sexe = "", langue = "", genre = "";
    /// Style codes, each enclosed in semicolons: ";pop;rock;".
    NullableText style = "";
    NullableText activity = "", auxtag = "";
    QDate hit_d1, hit_d2, top100_d1, top100_d2;
    int version = 0;
    NullableText clientStr;
    NullableText file_date = "", file_date2 = "";
    /// On the account's blacklist. Set by whoever lists the media.
    bool blacklist = false;
};

} // namespace tessarune
