/*
 * Runs the real player on a small tmpfs mounted over the demo service's storage, first with room,
 * then three times with the disk full, then with room again. The snapshot taken after the first
 * run is what each later run is compared with, so that run must end before the filler is written.
 * What the player could not store is read from its console.
 */
#include "controllers/LocalStores.h"
#include "support/Files.h"
#include "support/OwnMounts.h"
#include "support/demo/DemoService.h"
#include "system/Player.h"

#include <QDir>
#include <QRegularExpression>

namespace tessarune::test {
namespace {

/// Each file below the folder, by its relative path.
QMap<QString, QByteArray> contentsBelow(const QString& folder) {
    QMap<QString, QByteArray> contents;
    for (const QString& file : filesBelow(folder))
        contents[file] = readFile(QDir(folder).filePath(file));
    return contents;
}

/// The files that are not in both, or not the same in both.
QStringList changed(const QMap<QString, QByteArray>& before, QMap<QString, QByteArray> after) {
    QStringList files;
    for (const auto& [file, contents] : before.asKeyValueRange()) {
        // Taking from the by-value copy leaves only the files that are new in it, which the return
        // adds to the list.
        if (after.take(file) != contents)
            files.append(file);
    }
    return files + after.keys();
}

TEST(FullDisk, StartAfterStartOnAFullDiskPlaysAndLosesNothingAndOnceThereIsRoomAllIsWritten) {
    // Mounting needs a mount namespace of its own, so without one the test hands over to a rerun
    // of itself and returns its result.
    if (!hasOwnMounts())
        return rerunInOwnMounts();
    DemoService service{QDate::currentDate()};
    service.setAccount({{"CCC_BASIC_HORAIRES", "00:00,00:00"}});
    const QString storage = service.settings().storage;
    // The mount holds 8 MiB and must come before the stores are written, since it would hide files
    // already in the folder.
    if (!mountTmpfs(storage, 8 << 20))
        GTEST_SKIP() << "No tmpfs can be mounted";
    const QString credentials = storage + "/stores/" + LocalStores::CREDENTIALS + ".json";
    writeFile(credentials, R"({"datas": {"login": "demo", "pass": "demo"}})");
    writeFile(storage + "/stores/" + LocalStores::CONFIG + ".json", R"({"welcome_video": false})");
    const auto play = [&](const char* when) {
        Player player(service.environment());
        // Waiting also for the end makes a player that dies at once fail without using up the
        // timeout, and the second check of plays() tells the two outcomes apart.
        EXPECT_TRUE(waitUntil([&] { return player.plays() || player.hasEnded(); }) && player.plays())
            << when << ", the player did not log in and play:\n"
            << player.console().toStdString();
        player.runFor(2s);
        player.kill();
        return QString(player.console());
    };

    // With room, the password is sealed and the tracks played are logged.
    play("with room");
    const QMap<QString, QByteArray> stored = contentsBelow(storage);
    ASSERT_TRUE(stored.contains("tq_radio.bdd") && stored.contains("secrets.key"));
    // The snapshot is keyed by relative path, so the storage folder and its slash are cut off the
    // front.
    ASSERT_FALSE(stored[credentials.sliced(storage.size() + 1)].contains("\"demo\""));

    const QString filler = fillUp(storage);
    for (const char* start : {"at the first start on a full disk", "at the second", "at the third"}) {
        SCOPED_TRACE(start);
        const QString console = play(start);
        QMap<QString, QByteArray> now = contentsBelow(storage);
        // The filler came after the snapshot and would otherwise be reported as a new file.
        now.remove(QFileInfo(filler).fileName());
        // The storage's lock is no stored data: a start on a full disk clears the one left by the killed player.
        EXPECT_EQ(changed(stored, now), QStringList{"tessarune.lock"});
        QStringList unwritten;
        for (const QRegularExpressionMatch& line : QRegularExpression("Cannot write ([^:]+):").globalMatch(console))
            unwritten.append(line.captured(1));
        EXPECT_TRUE(unwritten.contains(credentials)) << console.toStdString();
        // The set drops duplicates, so the sizes differ as soon as one path was reported twice in
        // the same run.
        EXPECT_EQ(QSet(unwritten.begin(), unwritten.end()).size(), unwritten.size()) << "a store said it twice";
    }

    QFile::remove(filler);
    const QString console = play("once there is room");
    EXPECT_FALSE(console.contains("Cannot write")) << console.toStdString();
    // The silence of the console is not enough: the configuration on disk must also differ from
    // the snapshot, which shows that writing has resumed.
    EXPECT_NE(readFile(storage + "/stores/" + LocalStores::CONFIG + ".json"),
              stored["stores/" + QString(LocalStores::CONFIG) + ".json"]);
}

} // namespace
} // namespace tessarune::test
