/*
 * Serves an update feed from the simulated service and follows the update from the offer through
 * the download to the call of the installer. The fixture asks for the update as a user would and
 * reads back the addresses that the device was told to open. A last test checks the rule for
 * addresses without any screen.
 */
#include "AndroidAppUpdater.h"
#include "support/Files.h"
#include "support/screen/ScreenTest.h"

namespace tessarune::test {
namespace {

constexpr auto FEED = "updates/update_tq_sorvane_android.xml";

struct SelfUpdate : ScreenTest {
    void ask() {
        core().userAskUpdate = true;
        core().dispatch(RadioEvents::DO_UPDATE);
        screen().settle();
    }
    void offer(const QString& address) {
        shop.service.serve(FEED,
                           "<update><versionNumber>2</versionNumber><url>" + address.toUtf8() + "</url></update>");
    }
    QStringList& opened() { return shop.device().runtime.opened; }

    // Initialised after the ScreenTest base, so the shop and its storage path already exist here.
    const QString package = shop.settings.storage + "/sorvane_update/tq_sorvane_mobile.apk";
};

TEST_F(SelfUpdate, DownloadsOnlyOnceAskedAndThenCallsTheInstaller) {
    openHome();
    EXPECT_FALSE(core().showAskUpdate);
    shop.service.offerUpdate("0.9", "the package");
    // The offer came after the first start, so the application has to start again to find it. Even
    // then it only asks: no package may be on the disk yet.
    relaunch();
    EXPECT_TRUE(core().showAskUpdate);
    EXPECT_FALSE(QFile::exists(package));

    ask();
    // Asking twice must still open the installer once, which the single matcher of ElementsAre
    // checks below.
    ask();
    EXPECT_EQ(screen().text("lbl_status"), "Download complete");
    portray("AndroidAppUpdater");
    EXPECT_EQ(readFile(package), "the package");
    shop.clock.advance(2s);
    EXPECT_THAT(opened(), testing::ElementsAre(testing::Truly([this](const QString& address) {
                    return address.startsWith("intent://" + package + "#Intent;scheme=file;");
                })));
    EXPECT_FALSE(screen().shows("UpdateOverlay"));
}

TEST_F(SelfUpdate, AnythingButAWholeDownloadFailsAndCanBeAskedAgain) {
    openHome();
    shop.service.cutPath("cut.apk");
    // Four failures in turn: an error status with a body, a transfer that breaks off, an address
    // that is not a web address, and an empty one. Each round begins with a new request, so a
    // failure must not block the next attempt.
    for (const QString& address :
         {shop.service.serve("error.apk", "<html>", 500), shop.service.serve("cut.apk", QByteArray(9000, 'x')),
          QString("file:///etc/passwd"), QString()}) {
        SCOPED_TRACE(address.toStdString());
        offer(address);
        ask();
        EXPECT_EQ(screen().text("lbl_status"), "Download of update failed.");
        EXPECT_FALSE(core().updateDownloadFileURL.startsWith("file:"));
        shop.clock.advance(2s);
        EXPECT_FALSE(screen().shows("UpdateOverlay"));
    }
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_FALSE(QFile::exists(package));
}

TEST(UpdateFeed, ReadOverHttpsNeverLeadsToPlainHttp) {
    EXPECT_FALSE(AndroidAppUpdater::mayLeadTo("https://a.test/feed.xml", "http://a.test/player.apk"));
    // Schemes are compared without regard to letter case. The host is free to change, as the next
    // line shows.
    EXPECT_FALSE(AndroidAppUpdater::mayLeadTo("HTTPS://a.test/feed.xml", "HTTP://a.test/player.apk"));
    EXPECT_TRUE(AndroidAppUpdater::mayLeadTo("https://a.test/feed.xml", "https://b.test/player.apk"));
}

} // namespace
} // namespace tessarune::test
