/*
 * Composes one tune for each mood and invents a catalogue in which many tracks share a tune and
 * differ by their ID3 tag. The tunes must exist first, because each track takes its tempo,
 * duration and size from one of them. The finished tracks then supply the tags and labels for the
 * fallback folders, whose files are a tag followed by the shared frames. The random choices come
 * from one Dice with a fixed seed, so adding or moving a draw changes what follows it.
 */
#include "Tracks.h"

#include "Dice.h"
#include "Files.h"
#include "sound/Composer.h"
#include "sound/Mp3.h"

#include <QSet>

namespace tessarune::demo {
namespace {

constexpr int TRACKS_PER_ALBUM = 4;
constexpr int FIRST_TRACK_ID = 1001;
constexpr int FALLBACK_FILES = 3;

// Both the key in Tunes and a track's "audio" come from here, so the lookups match.
QString tunePath(const QString& mood) {
    return "audio/" + mood + ".mp3";
}

/// Makes up names from the word lists, never the same one twice.
class Namer {
public:
    // Keeps a reference to the caller's dice, which must outlive the Namer and whose sequence it
    // advances.
    Namer(const QJsonObject& words, Dice& dice) : words_(words), dice_(dice) {}

    QString title(const QString& langue) { return unused(langue, "titleStarts", "titleEnds"); }
    QString band(const QString& langue) { return unused(langue, "bandStarts", "bandEnds"); }
    QString singer(const QString& langue, const QString& sexe) { return unused(langue, sexe, "surnames"); }

private:
    // Joins one word from each list and draws again while the name is taken. Titles, bands and
    // singers of all languages share `used_`, so a title cannot repeat a band's name either. Lists
    // too short for the demand end in fail(), which must not return.
    QString unused(const QString& langue, const QString& starts, const QString& ends) {
        const QJsonValue lists = words_[langue];
        for (int attempt = 0; attempt < 1000; ++attempt) {
            QString name = dice_.pick(lists[starts].toArray()).toString();
            name += ' ' + dice_.pick(lists[ends].toArray()).toString();
            if (!used_.contains(name))
                return *used_.insert(name);
        }
        fail("too few " + starts + " in " + langue);
    }

    const QJsonObject words_;
    Dice& dice_;
    QSet<QString> used_;
};

/// What the tracks of an album have in common. The last album of each style is instrumental.
QJsonObject inventAlbum(const QJsonValue& style, int rank, const QString& langue, Namer& namer, Dice& dice) {
    // Rank 0 is sung even in an instrumental style; only the ranks between first and last follow
    // the style's flag.
    const bool vocal = rank < ALBUMS_PER_STYLE - 1 && (rank == 0 || !style["instrumental"].toBool());
    const QString sexe = rank % 2 ? "homme" : "femme";
    const int firstYear = style["years"][0].toInt();
    // The entries are evaluated from top to bottom and several draw from the dice, so their order
    // matters. An instrumental album skips the 0.7 draw and gets a band.
    return {{"artist", vocal && dice.chance(0.7) ? namer.singer(langue, sexe) : namer.band(langue)},
            {"album", namer.title(langue)},
            {"year", firstYear + dice.below(style["years"][1].toInt() - firstYear + 1)},
            {"style", style["name"]},
            {"ensemble", vocal ? "vocal" : "instrumental"},
            {"sexe", vocal ? sexe : ""},
            {"langue", vocal ? langue : ""}};
}

/// A real catalogue has holes, and the screens must cope with them.
void forgetDetails(QJsonObject& track, int id) {
    // Ids decide, not dice, so the holes stay put: counting from 1001, the first are 1005 without
    // year, 1017 without style and 1068 without cover.
    if (id % 67 == 0)
        track["year"] = 0;
    if (id % 113 == 0)
        track["style"] = "";
    if (id % 89 == 0)
        track["cover"] = "";
}

void describeFile(QJsonObject& track, const Tunes& tunes) {
    // A missing key gives an empty Tune here, without adding one to the map, and the check below
    // catches it.
    const Tune tune = tunes[track["audio"].toString()];
    if (tune.frames.isEmpty())
        fail("no tune " + track["audio"].toString());
    const QString title = track["title"].toString();
    const QString artist = track["artist"].toString();
    const QByteArray tag = id3Tag(title, artist, track["album"].toString(), track["year"].toInt());
    // The tag alone tells the files apart, and the key then holds whatever the encoder's version.
    const QString md5 = md5Of(tag);
    track["label"] = artist + " - " + title;
    track["md5"] = md5;
    track["basedir"] = "mp3/" + md5.first(2) + '/';
    track["name"] = md5 + ".mp3";
    // JSON cannot hold raw bytes, so the tag travels as Base64 until writeFallbackMusic() decodes
    // it.
    track["tag"] = QString(tag.toBase64());
    track["tempo"] = tune.tempo;
    track["duration"] = tune.duration;
    track["size"] = tag.size() + tune.frames.size();
}

} // namespace

Tunes composeTunes() {
    Tunes tunes;
    for (const Mood& mood : moods()) {
        const Sound sound = compose(mood);
        tunes[tunePath(mood.name)] = {mood.tempo, qRound(sound.seconds()), encodeMp3(sound)};
    }
    return tunes;
}

QJsonArray inventTracks(const QJsonArray& styles, const QJsonObject& words, const Tunes& tunes) {
    Dice dice(2);
    Namer namer(words, dice);
    QJsonArray tracks;
    int albums = 0;
    for (const QJsonValue style : styles) {
        const QJsonArray langues = style["langues"].toArray();
        const QJsonArray styleMoods = style["moods"].toArray();
        for (int rank = 0; rank < ALBUMS_PER_STYLE; ++rank) {
            // Each style needs at least one langue and one mood, as both lists are cycled through
            // by remainder. Two langues alternate 0, 1, 0, 1, 0 over the five ranks.
            const QString langue = langues[rank % langues.size()].toString();
            QJsonObject album = inventAlbum(style, rank, langue, namer, dice);
            album["cover"] = QString("covers/%1.jpg").arg(++albums);
            for (int number = 0; number < TRACKS_PER_ALBUM; ++number) {
                const int id = FIRST_TRACK_ID + int(tracks.size());
                QJsonObject track = album;
                track["id"] = id;
                track["title"] = number == 0 ? album["album"].toString() : namer.title(langue);
                track["genre"] = dice.pick(style["genres"].toArray()).toString();
                track["hit"] = number == 0 || dice.chance(0.1);
                track["sensitive"] = album["ensemble"] == "vocal" && dice.chance(0.06);
                track["audio"] = tunePath(styleMoods[id % styleMoods.size()].toString());
                // Details go before the file is described, so that a forgotten year is missing
                // from the tag and its hash as well.
                forgetDetails(track, id);
                describeFile(track, tunes);
                tracks.append(track);
            }
        }
    }
    return tracks;
}

QJsonArray writeFallbackMusic(const QJsonArray& tracks, const Tunes& tunes, const QString& folder) {
    const std::pair<QString, QString> folders[] = {
        {"Lounge", "soul"}, {"Pop", "pop"}, {"Jazz", "jazz"}, {"Fiesta Latina", "latino"}};
    QJsonArray rows;
    for (const auto& [name, style] : folders) {
        QJsonArray files;
        // Holds artists and tunes alike, so no folder repeats either. Tracks of one album share
        // their artist, hence an album gives a folder one file at most.
        QSet<QString> heard;
        for (const QJsonValue track : tracks) {
            const QString artist = track["artist"].toString();
            const QString audio = track["audio"].toString();
            if (track["style"] != style || heard.contains(artist) || heard.contains(audio) ||
                files.size() == FALLBACK_FILES)
                continue;
            heard << artist << audio;
            const QString file = track["label"].toString() + ".mp3";
            writeFile(folder + name + '/' + file,
                      QByteArray::fromBase64(track["tag"].toString().toLatin1()) + tunes[audio].frames);
            files.append(file);
        }
        rows.append(QJsonObject{{"name", name}, {"files", files}});
    }
    return rows;
}

} // namespace tessarune::demo
