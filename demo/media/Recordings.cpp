/*
 * Turns texts into spoken MP3 files. Each text goes to announce() with a few chime pitches, then
 * through encodeMp3(), and gets an ID3 tag in front. Scripts also yield a catalogue row describing
 * the written file, while the hourly time signals yield files alone.
 */
#include "Recordings.h"

#include "Files.h"
#include "sound/Mp3.h"
#include "sound/Speech.h"

#include <QJsonObject>

namespace tessarune::demo {
namespace {

std::vector<int> chimeOf(const QString& kind) {
    if (kind == "jingle")
        return {72, 76, 79, 81, 79, 84};
    if (kind == "advertisement")
        return {74, 81};
    return {72, 76, 79};
}

QString spokenHour(int hour) {
    // Hours 1 and 21 are spelled out because heure is feminine, and 0 and 12 have words of their
    // own.
    switch (hour) {
    case 0:
        return "minuit";
    case 1:
        return "une heure";
    case 12:
        return "midi";
    case 21:
        return "vingt et une heures";
    default:
        return QString::number(hour) + " heures";
    }
}

} // namespace

QJsonArray writeRecordings(const QJsonArray& scripts, const QString& medias) {
    QJsonArray rows;
    for (const QJsonValue script : scripts) {
        const Sound sound =
            announce(chimeOf(script["kind"].toString()), script["text"].toString(), script["langue"].toString());
        const QByteArray bytes = id3Tag(script["label"].toString(), "Maison Lumen") + encodeMp3(sound);
        const QString md5 = md5Of(bytes);
        QString path = script["path"].toString();
        // Here the script gives only a folder, and the hash over tag and sound names the file: a
        // hash that starts with ab lands in the subfolder ab/. Any other path already names its
        // file.
        if (path.startsWith("mp3_clients/"))
            path += md5.first(2) + '/' + md5 + ".mp3";
        writeFile(medias + path, bytes);
        rows.append(QJsonObject{{"id", script["id"]},
                                {"kind", script["kind"]},
                                {"label", script["label"]},
                                {"langue", script["langue"]},
                                {"md5", md5},
                                {"basedir", path.section('/', 0, -2) + '/'},
                                {"name", path.section('/', -1)},
                                {"duration", qRound(sound.seconds())},
                                {"size", bytes.size()}});
    }
    return rows;
}

void writeTimeSignals(const QString& prefix) {
    for (int hour = 0; hour < 24; ++hour) {
        const QString text = "Il est " + spokenHour(hour) + '.';
        const Sound sound = announce({76, 72, 74, 67}, text, "francais");
        // The title is the spoken text without its closing full stop.
        writeFile(prefix + QString::number(hour) + ".mp3", id3Tag(text.chopped(1), {}) + encodeMp3(sound));
    }
}

} // namespace tessarune::demo
