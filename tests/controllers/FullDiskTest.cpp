/*
 * Runs a shop on a tiny file system with almost no room left, and checks that mirroring fallback
 * music gives way while small writes still succeed.
 */
#include "controllers/SynchroSecours.h"
#include "helpers/FileDownloader.h"
#include "support/Files.h"
#include "support/Mp3Files.h"
#include "support/OwnMounts.h"
#include "support/rig/Shop.h"

#include <QStorageInfo>

namespace tessarune::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

TEST(NearlyFullDisk, MirroringTakesNothingMoreWhileTheStoresAndTheMediaLogAreWritten) {
    // Mounting needs the process to have mounts of its own, so the test runs itself again in such
    // a process.
    if (!hasOwnMounts())
        return rerunInOwnMounts();
    Shop shop;
    shop.service.musicOnly();
    shop.settings.storage += "/small";
    if (!mountTmpfs(shop.settings.storage, 8 << 20))
        GTEST_SKIP() << "No tmpfs can be mounted";

    const QString mirror = shop.settings.storage + "/mp3_secours/Lounge/";
    // One of the two listed files is already mirrored, so only new.mp3 would need a download.
    writeFile(mirror + "kept.mp3", silentMp3(5s));
    shop.service.answer("loadCCSecours",
                        Record{{"code", "OK"},
                               {"result", Record{{"dirs", ValueList{"Lounge"}},
                                                 {"details", ValueList{Value(ValueList{"kept.mp3", "new.mp3"})}}}}});
    shop.service.serve("medias/secours/Lounge/new.mp3", silentMp3(5s));
    // The disk is left with a megabyte.
    writeFile(shop.settings.storage + "/filler",
              QByteArray(QStorageInfo(shop.settings.storage).bytesAvailable() - (1 << 20), 0));
    // One MiB is left, 1048576 bytes; were the margin ever smaller, the download would be allowed
    // and the test meaningless.
    ASSERT_LT(QStorageInfo(shop.settings.storage).bytesAvailable(), DownloadQueue::FREE_SPACE_MARGIN);

    // The storage path changed after the shop was built, so it starts again on the small disk.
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
