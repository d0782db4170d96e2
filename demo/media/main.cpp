/*
 * Reads the JSON files of a content folder and writes pictures, sounds, a video and the catalogue
 * that names them to an output folder. main() sets up Qt without a display, then runs generate()
 * on Qt's thread pool and waits for it. An exception travels back through a future and becomes
 * exit code 1; a wrong number of arguments gives 2.
 */
#include "Files.h"
#include "Pictures.h"
#include "Recordings.h"
#include "Tracks.h"
#include "WelcomeVideo.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>
#include <future>

namespace tessarune::demo {
namespace {

// Works on copies, so the caller's radios keep their art.
QJsonArray withoutArt(const QJsonArray& radios) {
    QJsonArray rows;
    for (const QJsonValue radio : radios) {
        QJsonObject row = radio.toObject();
        // take() removes the key and returns Undefined if it was absent. An `ownArt` of null is
        // still present and so gives true.
        row["ownPicture"] = !row.take("ownArt").isUndefined();
        row.remove("art");
        rows.append(row);
    }
    return rows;
}

// Both folders must end in a slash, since names are simply appended; main() adds it.
void generate(const QString& content, const QString& output) {
    const QString medias = output + "web/medias/";
    const QJsonArray styles = readJson(content + "styles.json").array();
    const QJsonArray radios = readJson(content + "radios.json").array();
    // These three values both build the output paths and go into the catalogue, so a file and its
    // entry cannot drift apart.
    const QString timeSignals = "fr/";
    const QString logo = "maison_lumen.png";
    const QString standbyLogo = "medias/logos/maison_lumen_veille.png";

    // launch::async starts the tunes at once on a thread of their own while the pictures are
    // painted here. If a picture throws, the future's destructor still waits for the tunes before
    // the exception moves on.
    auto composing = std::async(std::launch::async, composeTunes);
    writeTilePictures(radios, styles, medias + "sorvane/");
    writeStandbyPictures(readJson(content + "standby.json").array(), medias + "sorvane/veille_bg/");
    writeCovers(styles, output + "covers/");
    writeLogos(medias + "logos/" + logo, output + "web/" + standbyLogo);

    // LAME fills global tables when an encoder starts, so the other sounds wait for the tunes.
    const Tunes tunes = composing.get();
    for (const auto& [path, tune] : tunes.asKeyValueRange())
        writeFile(output + path, tune.frames);
    writeWelcomeVideo(medias + "sorvane/videos/welcome_sorvane2.mp4");
    writeTimeSignals(medias + "messages/top_horaires/" + timeSignals);

    const QJsonArray tracks = inventTracks(styles, readJson(content + "words.json").object(), tunes);
    // Building this object also writes the recordings and the fallback music. The catalogue is
    // saved last, so an exception on the way leaves it unwritten.
    const QJsonObject catalogue{
        {"tracks", tracks},
        {"radios", withoutArt(radios)},
        {"recordings", writeRecordings(readJson(content + "recordings.json").array(), medias)},
        {"fallback", writeFallbackMusic(tracks, tunes, medias + "secours/")},
        {"timeSignals", timeSignals},
        {"logo", logo},
        {"standbyLogo", standbyLogo},
    };
    writeFile(output + "catalogue.json", QJsonDocument(catalogue).toJson());
}

} // namespace
} // namespace tessarune::demo

int main(int argc, char** argv) {
    // Fonts need a platform, and a build has neither a display nor a desktop's runtime folder.
    const QTemporaryDir runtimeFolder;
    // Both variables must be set before the application object exists, because its constructor
    // loads the platform.
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fputs("Usage: tessarune-demo-media <content folder> <output folder>\n", stderr);
        return 2;
    }
    try {
        // Outside its thread pool, Qt shares each fill among all cores, which costs more than these small pictures do.
        std::packaged_task<void()> task([&] { tessarune::demo::generate(arguments[1] + '/', arguments[2] + '/'); });
        // The task stores an exception in the future, and get() throws it again here. Let loose on
        // a pool thread, it would end the program without a message.
        std::future<void> outcome = task.get_future();
        QThreadPool::globalInstance()->start([&] { task(); });
        // The pool's function refers to the local `task`, so this wait must finish before the
        // block ends.
        QThreadPool::globalInstance()->waitForDone();
        outcome.get();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessarune-demo-media: %s\n", error.what());
        return 1;
    }
}
