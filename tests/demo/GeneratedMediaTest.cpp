/*
 * Checks the generated demo-media folder on disk, without starting a service. The catalogue is the
 * reference: tracks are read first to collect their keys and styles, and the radios are then
 * checked against those styles. The video test reads the durations straight from the bytes of the
 * file.
 */
#include "support/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QtEndian>

#include <gmock/gmock.h>

namespace tessarune::test {
namespace {

QString generated(const QString& relative) {
    return buildPath("demo-media/" + relative);
}

QByteArray bytesOf(const QString& relative) {
    QFile file(generated(relative));
    // An unreadable file gives empty bytes, hence an empty catalogue, which the check on radios
    // below turns into a failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(GeneratedMedia, EveryRadioHasAPictureAndDistinctTracksWhoseFilesExist) {
    const QJsonDocument catalogue = QJsonDocument::fromJson(bytesOf("catalogue.json"));
    const QJsonArray tracks = catalogue["tracks"].toArray();
    QSet<QString> keys;
    QSet<QString> styles;
    for (const QJsonValue track : tracks) {
        SCOPED_TRACE(track["id"].toInt());
        keys << track["md5"].toString();
        styles << track["style"].toString();
        const QByteArray tag = QByteArray::fromBase64(track["tag"].toString().toLatin1());
        // The tag is kept in the catalogue as Base64, apart from the audio file, and the announced
        // size covers both.
        EXPECT_EQ(tag.size() + QFileInfo(generated(track["audio"].toString())).size(), track["size"].toInt());
        EXPECT_TRUE(track["cover"] == "" || QFile::exists(generated(track["cover"].toString())));
    }
    // The set drops duplicates, so equal counts mean that no two tracks share an md5.
    EXPECT_EQ(keys.size(), tracks.size());

    const QJsonArray radios = catalogue["radios"].toArray();
    ASSERT_FALSE(radios.isEmpty());
    for (const QJsonValue radio : radios) {
        SCOPED_TRACE(radio["id"].toInt());
        const QString picture = QString("web/medias/sorvane/suggestions/300x170/%1.jpg").arg(radio["id"].toInt());
        EXPECT_EQ(QImageReader(generated(picture)).size(), QSize(300, 170));
        for (const QJsonValue style : radio["styles"].toArray())
            EXPECT_TRUE(styles.contains(style.toString()));
    }
}

// An encoder that loses its time stamps still reports success, and leaves a picture track one frame long.
TEST(GeneratedMedia, PictureAndSoundOfTheWelcomeVideoLastSeconds) {
    const QByteArray video = bytesOf("web/medias/sorvane/videos/welcome_sorvane2.mp4");
    // Cutting at the media data keeps its bytes from being mistaken for a header name.
    const QByteArray headers = video.left(video.indexOf("mdat"));
    std::vector<double> seconds;
    for (qsizetype box = headers.indexOf("mdhd"); box >= 0; box = headers.indexOf("mdhd", box + 1)) {
        // Offsets count from the name "mdhd": version and flags at 4, two dates at 8 and 12, ticks
        // per second at 16, duration at 20. With 48000 ticks per second, a duration of 192000
        // gives 4 seconds.
        const auto field = [&](int offset) { return qFromBigEndian<quint32>(headers.data() + box + offset); };
        const double ticksPerSecond = field(16);
        seconds.push_back(field(20) / ticksPerSecond);
    }
    EXPECT_THAT(seconds, testing::ElementsAre(testing::DoubleNear(4, 0.2), testing::DoubleNear(4, 0.2)));
}

} // namespace
} // namespace tessarune::test
