/*
 * Installs the build into a temporary prefix, checks the desktop entry and the icon there, then
 * starts the installed binary against the demo service until it has fetched and announced a track.
 * The stored login has to be in place before the start, because nobody types one in.
 */
#include "support/Files.h"
#include "support/Paths.h"
#include "support/Testing.h"
#include "support/demo/DemoService.h"

#include "demo/DemoShop.h"
#include "platform/Json.h"

#include <QProcess>
#include <QTemporaryDir>

namespace tessarune::test {
namespace {

// Gives an empty string on exit code 0, and otherwise what the program printed on either channel,
// so that a failed comparison with "" shows the reason.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // This also covers a program that could not be started, for which the wait returns false at
    // once.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit)
        return program + " did not finish";
    return process.exitCode() == 0 ? QString() : QString::fromUtf8(process.readAll());
}

TEST(Installed, RunsFromItsPrefixLogsInAndPlays) {
    const QTemporaryDir prefix;
    ASSERT_EQ(run(CMAKE_COMMAND, {"--install", buildPath(""), "--prefix", prefix.path()}), "");

    const QString entry = prefix.filePath("share/applications/tessarune.desktop");
    EXPECT_EQ(run("desktop-file-validate", {entry}), "");
    const QByteArray entryText = readFile(entry);
    // The line breaks on both sides make each a whole line: "Exec=/usr/bin/tessarune" would not
    // match, so no path may have been written into the entry.
    EXPECT_THAT(entryText.toStdString(),
                testing::AllOf(testing::HasSubstr("\nExec=tessarune\n"), testing::HasSubstr("\nIcon=tessarune\n")));
    EXPECT_TRUE(readFile(prefix.filePath("share/icons/hicolor/scalable/apps/tessarune.svg")).startsWith("<svg "));

    // Open at any hour, so that the test passes at night too.
    DemoService service;
    service.setAccount({{"CCC_BASIC_HORAIRES", "00:00,00:00"}});
    writeFile(
        service.settings().storage + "/stores/SvCoreCredentials.json",
        Json::write(Record{{"datas", Record{{"login", demo::DemoShop::LOGIN}, {"pass", demo::DemoShop::PASSWORD}}}}));

    // Started from an unrelated folder, it has only what was installed and the system's packages.
    const QTemporaryDir elsewhere;
    QProcessEnvironment environment = service.environment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("TESSARUNE_AUDIO_OUT", "null");
    QProcess player;
    player.setProcessEnvironment(environment);
    player.setWorkingDirectory(elsewhere.path());
    QByteArray console;
    QObject::connect(&player, &QProcess::readyReadStandardError, [&] { console += player.readAllStandardError(); });
    player.start(prefix.filePath("bin/tessarune"));

    const bool played = waitUntil([&] {
        // The console line alone would only show the intention to play; the request seen by the
        // service shows that the track was really asked for.
        return player.state() == QProcess::Running && console.contains("[Boxplay] now play ") &&
               !service.requests("medias/mp3/").isEmpty();
    });
    EXPECT_TRUE(played) << console.toStdString();
    EXPECT_EQ(service.calls("loadCCConfig").size(), 1);
    EXPECT_THAT(console.toStdString(), testing::Not(testing::HasSubstr("qrc:/")));
    // A request to terminate, not a kill, so the player must be able to end by itself within the
    // default wait of 30 seconds.
    player.terminate();
    EXPECT_TRUE(player.waitForFinished());
}

} // namespace
} // namespace tessarune::test
