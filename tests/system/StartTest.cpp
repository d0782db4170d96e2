/*
 * Starts the real binary with one malformed option at a time and expects it to end by itself with
 * exit code 2 and a single explanatory line.
 */
#include "support/Files.h"
#include "support/Paths.h"
#include "support/Testing.h"

#include <QProcess>
#include <QTemporaryDir>

namespace tessarune::test {
namespace {

TEST(Binary, AMalformedSettingEndsTheStartWithOneLine) {
    const QTemporaryDir folder;
    // The file exists and can be read, so only its content can be the cause of the refusal.
    writeFile(folder.filePath("notes.pem"), "not a certificate");
    const std::pair<QStringList, QByteArray> cases[] = {
        {{"--service-host", "not a host"}, "--service-host must be host[:port], not \"not a host\"."},
        {{"--service-host=music.test", "--ca-file=" + folder.filePath("notes.pem")},
         "--ca-file must be a readable PEM certificate file, not \"" + folder.filePath("notes.pem").toUtf8() + "\"."},
        {{"--service-host=music.test", "--media-domain=example.com"},
         "--media-domain must be the end of a host name, from a point (.example.com), not \"example.com\"."},
    };
    for (const auto& [arguments, line] : cases) {
        QProcess player;
        player.start(buildPath("tessarune"), arguments);
        ASSERT_TRUE(player.waitForFinished());
        EXPECT_EQ(player.exitCode(), 2);
        // The whole error output is compared, so one extra warning on it fails the case as well.
        EXPECT_EQ(player.readAllStandardError(), "tessarune: " + line + "\n");
    }
}

} // namespace
} // namespace tessarune::test
