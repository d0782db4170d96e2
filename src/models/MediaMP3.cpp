/*
 * Converts a media between the service's "MED_" columns and the object, and derives its address
 * and its origin from the stored pieces. The constructor reads what describes the media itself,
 * while listed adds the blacklist flag that only rows of a listing carry. object writes under the
 * field names, so its result does not have the keys that the constructor reads.
 */
#include "models/MediaMP3.h"

#include "helpers/Mysql.h"

namespace tessarune {

MediaMP3::MediaMP3(const Record& record) {
    id = record["MED_ID"].toInt();
    clientid = record["MED_CLIENTID"].toInt();
    basedir = record["MED_BASEDIR"].toText();
    name = record["MED_NAME"].toText();
    is_dir = Mysql::decBoolean(record["MED_IS_DIR"]);
    label = record["MED_LABEL"].toText();
    type = record["MED_TYPE"].toText();
    habillage = record["MED_HABILLAGE"].toText();
    duration = record["MED_DURATION"].toInt();
    d1 = Mysql::decDay(record["MED_D1"]);
    d2 = Mysql::decDay(record["MED_D2"]);
    server = record["MED_SERVER"].toText();
    md5 = record["MED_MD5"].toText();
    size = record["MED_SIZE"].toText();
    title = record["MED_TITLE"].toText();
    artist = record["MED_ARTIST"].toText();
    album = record["MED_ALBUM"].toText();
    year = record["MED_YEAR"].toLeadingInt();
    tempo = record["MED_TEMPO"].toText();
    ensemble = record["MED_ENSEMBLE"].toText();
    sexe = record["MED_SEXE"].toText();
    langue = record["MED_LANGUE"].toText();
    genre = record["MED_GENRE"].toText();
    style = record["MED_STYLE"].toText();
    activity = record["MED_ACTIVITY"].toText();
    auxtag = record["MED_AUXTAG"].toText();
    hit_d1 = Mysql::decDay(record["MED_HIT_D1"]);
    hit_d2 = Mysql::decDay(record["MED_HIT_D2"]);
    top100_d1 = Mysql::decDay(record["MED_TOP100_D1"]);
    top100_d2 = Mysql::decDay(record["MED_TOP100_D2"]);
    version = record["MED_VERSION"].toLeadingInt();
    clientStr = record["MED_CLIENTSTR"].toText();
    // These two keys carry no "MED_" prefix, unlike the others read here.
    file_date = record["file_date"].toText();
    file_date2 = record["file_date2"].toText();
}

// Builds the media from the row first and then sets the flag, because the constructor leaves
// blacklist at false whatever the row says.
Shared<MediaMP3> MediaMP3::listed(const Record& row) {
    const auto media = std::make_shared<MediaMP3>(row);
    media->blacklist = Mysql::decBoolean(row["BLACKLIST"]);
    return media;
}

// With basedir "pop/" and name "a.mp3" the address ends in "/medias/pop/a.mp3". Nothing is
// inserted or escaped here, so a basedir without its closing "/" would run into the name.
QString MediaMP3::getMediaUrl() const {
    return "http://" + server + "/medias/" + basedir + name;
}

// Decides by the start of the folder alone, case-sensitively; an empty basedir gives false.
bool MediaMP3::isOwnRecording() const {
    return basedir.startsWith(u"mp3_clients");
}

// Days pass through encDate to take the service's form, whereas is_dir and blacklist go out as
// plain booleans. A field added to the struct has to be added here by hand to be written.
Record MediaMP3::object() const {
    return {{"id", id},
            {"clientid", clientid},
            {"basedir", basedir},
            {"name", name},
            {"is_dir", is_dir},
            {"label", label},
            {"type", type},
            {"habillage", habillage},
            {"duration", duration},
            {"d1", Mysql::encDate(d1)},
            {"d2", Mysql::encDate(d2)},
            {"server", server},
            {"md5", md5},
            {"size", size},
            {"title", title},
            {"artist", artist},
            {"album", album},
            {"year", year},
            {"tempo", tempo},
            {"ensemble", ensemble},
            {"sexe", sexe},
            {"langue", langue},
            {"genre", genre},
            {"style", style},
            {"activity", activity},
            {"auxtag", auxtag},
            {"hit_d1", Mysql::encDate(hit_d1)},
            {"hit_d2", Mysql::encDate(hit_d2)},
            {"top100_d1", Mysql::encDate(top100_d1)},
            {"top100_d2", Mysql::encDate(top100_d2)},
            {"version", version},
            {"clientStr", clientStr},
            {"file_date", file_date},
            {"file_date2", file_date2},
            {"blacklist", blacklist}};
}

} // namespace tessarune
