/*
 * Loads catalogue.json once and answers lookups and filtered queries from memory. The constructor
 * turns the entries under "tracks" into Track values, and the track queries hand out pointers into
 * that list, which must not be used after the catalogue is gone. The other members stay in the
 * parsed document and are read on demand.
 */
#include "demo/data/Catalogue.h"

#include "demo/Files.h"
#include "platform/Json.h"

#include <stdexcept>

namespace tessarune::demo {
namespace {

// The tag is Base64 text in the JSON and becomes raw bytes here, ready to be put before the audio.
Track readTrack(const Value& entry) {
    return {.id = entry["id"].toInt(),
            .md5 = entry["md5"].toText(),
            .basedir = entry["basedir"].toText(),
            .name = entry["name"].toText(),
            .title = entry["title"].toText(),
            .artist = entry["artist"].toText(),
            .album = entry["album"].toText(),
            .year = entry["year"].toInt(),
            .style = entry["style"].toText(),
            .genre = entry["genre"].toText(),
            .tempo = entry["tempo"].toText(),
            .ensemble = entry["ensemble"].toText(),
            .sexe = entry["sexe"].toText(),
            .langue = entry["langue"].toText(),
            .hit = entry["hit"].isTruthy(),
            .sensitive = entry["sensitive"].isTruthy(),
            .duration = entry["duration"].toInt(),
            .size = entry["size"].toInt(),
            .tag = QByteArray::fromBase64(entry["tag"].toText().toLatin1()),
            .audio = entry["audio"].toText(),
            .cover = entry["cover"].toText()};
}

bool allows(const QStringList& wanted, const QString& value) {
    return wanted.isEmpty() || wanted.contains(value);
}

template <typename Field>
const Track* findBy(const QList<Track>& tracks, Field Track::*field, const Field& value) {
    const auto found = std::ranges::find(tracks, value, field);
    return found == tracks.end() ? nullptr : &*found;
}

} // namespace

Record Track::row() const {
    // Numbers are written as text, and client id 0 marks media that belong to no shop. A style is
    // wrapped in semicolons, so jazz becomes ;jazz;, but an empty one stays empty.
    return Record(QList<Member>{
        {"MED_ID", QString::number(id)},
        {"MED_CLIENTID", "0"},
        {"MED_BASEDIR", basedir},
        {"MED_NAME", name},
        {"MED_IS_DIR", "0"},
        {"MED_LABEL", title},
        {"MED_TYPE", "mp3"},
        {"MED_HABILLAGE", ""},
        {"MED_DURATION", QString::number(duration)},
        {"MED_D1", "0000-00-00"},
        {"MED_D2", "0000-00-00"},
        {"MED_MD5", md5},
        {"MED_SIZE", QString::number(size)},
        {"MED_TITLE", title},
        {"MED_ARTIST", artist},
        {"MED_ALBUM", album},
        {"MED_YEAR", QString::number(year)},
        {"MED_TEMPO", tempo},
        {"MED_ENSEMBLE", ensemble},
        {"MED_SEXE", sexe},
        {"MED_LANGUE", langue},
        {"MED_GENRE", genre},
        {"MED_STYLE", style.isEmpty() ? style : ';' + style + ';'},
        {"MED_AUXTAG", hit ? ";hit;" : ""},
    });
}

bool TrackFilter::accepts(const Track& track) const {
    // A track must pass every list, but one match within a list is enough: styles jazz and soul
    // with year 1985 accept a soul track of 1985, not one of 1990. Years are compared as text.
    return allows(styles, track.style) && allows(genres, track.genre) && allows(tempos, track.tempo) &&
           allows(ensembles, track.ensemble) && allows(sexes, track.sexe) && allows(langues, track.langue) &&
           allows(years, QString::number(track.year)) && (track.hit || !hitsOnly);
}

// `folder_` must be declared before `document_`, because filePath() already reads it here. A
// missing file throws in readFile(); malformed JSON becomes a blank value, which yields no tracks
// and so ends in the exception below.
Catalogue::Catalogue(const QString& folder)
    : folder_(folder), document_(Json::read(readFile(filePath("catalogue.json"))).value_or(Value())) {
    for (const Value& entry : document_["tracks"].toList())
        tracks_.append(readTrack(entry));
    if (tracks_.isEmpty())
        throw std::runtime_error("no tracks in " + filePath("catalogue.json").toStdString());
}

// The result keeps the order of catalogue.json, so its first element is the same on each run.
Tracks Catalogue::tracks(const TrackFilter& filter) const {
    Tracks found;
    for (const Track& track : tracks_) {
        if (filter.accepts(track))
            found.append(&track);
    }
    return found;
}

const Track* Catalogue::track(int id) const {
    return findBy(tracks_, &Track::id, id);
}

const Track* Catalogue::trackByMd5(const QString& md5) const {
    return findBy(tracks_, &Track::md5, md5);
}

QList<FallbackFolder> Catalogue::fallbackFolders() const {
    QList<FallbackFolder> folders;
    for (const Value& entry : document_["fallback"].toList()) {
        // The folder is appended before its files, so one without files still appears, with an
        // empty list.
        folders.append({entry["name"].toText()});
        for (const Value& file : entry["files"].toList())
            folders.last().files.append(file.toText());
    }
    return folders;
}

} // namespace tessarune::demo
