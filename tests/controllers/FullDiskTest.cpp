#include "controllers/SynchroSecours.h"
#include "helpers/FileDownloader.h"
#include "support/Files.h"
#include "support/Mp3Files.h"
#include "support/rig/Shop.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStorageInfo>

namespace tessarune::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// Set in the run of a test that has a mount namespace of its own, where a small file system can stand for a nearly
/// full disk without anybody else seeing it.
constexpr char OWN_MOUNTS[] = "TESSARUNE_TEST_OWN_MOUNTS";

/// Runs the current test again in a mount namespace of its own; what it printed when it failed, else nothing, or none
/// when the machine allows no such namespace or mount.
std::optional<QString> runInOwnMounts() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(OWN_MOUNTS, "1");
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start("unshare", {"--mount", "--propagation", "private", QCoreApplication::applicationFilePath(),
                          QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    if (!run.waitForFinished(120'000))
        return "did not end";
    const QString output = run.readAll();
    if (!output.contains("[ RUN      ]") || output.contains("[  SKIPPED ]"))
        return std::nullopt;
    return run.exitCode() == 0 ? QString() : output;
}

TEST(NearlyFullDisk, MirroringTakesNothingMoreWhileTheStoresAndTheMediaLogAreWritten) {
    if (!qEnvironmentVariableIsSet(OWN_MOUNTS)) {
        const std::optional<QString> failure = runInOwnMounts();
        if (!failure)
            GTEST_SKIP() << "This machine cannot give a test a file system of its own";
        EXPECT_EQ(*failure, "");
        return;
    }
    Shop shop;
    shop.service.musicOnly();
    shop.settings.storage += "/small";
    QDir().mkpath(shop.settings.storage);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=8m", "tmpfs", shop.settings.storage}) != 0)
        GTEST_SKIP() << "No tmpfs can be mounted";

    const QString mirror = shop.settings.storage + "/mp3_secours/Lounge/";
    writeFile(mirror + "kept.mp3", silentMp3(5s));
    shop.service.answer("loadCCSecours",
                        Record{{"code", "OK"},
                               {"result", Record{{"dirs", ValueList{"Lounge"}},
                                                 {"details", ValueList{Value(ValueList{"kept.mp3", "new.mp3"})}}}}});
    shop.service.serve("medias/secours/Lounge/new.mp3", silentMp3(5s));
    // The disk is left with a megabyte.
    writeFile(shop.settings.storage + "/filler",
              QByteArray(QStorageInfo(shop.settings.storage).bytesAvailable() - (1 << 20), 0));
    ASSERT_LT(QStorageInfo(shop.settings.storage).bytesAvailable(), DownloadQueue::FREE_SPACE_MARGIN);

    shop.restart();
    shop.playMusic();
    shop.engine().fallbackMusic().start();
    shop.clock.advance(10s);

    EXPECT_EQ(filesBelow(mirror), QStringList{"kept.mp3"});
    EXPECT_THAT(shop.service.requests("/medias/secours/"), IsEmpty());
    EXPECT_THAT(shop.logged("would be left free"), SizeIs(1));
    EXPECT_TRUE(QFile::exists(shop.settings.storage + "/stores/SvCoreCredentials.json"));
    EXPECT_THAT(shop.core().airGetLogMedias(500), Not(IsEmpty()));
    EXPECT_THAT(shop.takeAlerts(), IsEmpty());
}

} // namespace
} // namespace tessarune::test
