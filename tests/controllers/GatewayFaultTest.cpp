/*
 * Breaks the demo gateway in one of several ways and checks that the player turns to fallback
 * music, raises one alert for each run of failures and recovers once the gateway answers. The
 * fixture queues two local tracks and collects the console's error lines. Each Fault supplies the
 * function that does the damage and the texts expected in the log and the alert. Errors and alerts
 * are taken as they are checked, so an expectation covers only what came since the last one.
 */
#include "demo/net/Certificate.h"
#include "events/Commands.h"
#include "support/Files.h"
#include "support/Mp3Files.h"
#include "support/rig/Shop.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace tessarune::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// A gateway that is there but cannot be used: nothing mends it by itself, unlike an outage.
struct Fault {
    const char* name;
    // Follows the code and a space in the error line. It also goes unescaped into the alert's
    // regular expression, so it must hold no character that is special there.
    const char* cause;
    const char* code;
    std::function<void(DemoService&)> disturb;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class GatewayFault : public testing::TestWithParam<Fault> {
protected:
    GatewayFault() {
        shop.service.musicOnly();
        SharedList<QueueItem> music;
        for (const QString label : {"A", "B"}) {
            const QString path = shop.settings.storage + "/mp3_secours/Lounge/" + label + ".mp3";
            writeFile(path, silentMp3(20s));
            music.append(std::make_shared<QueueItem>(
                QueueItem{label, QUrl::fromLocalFile(path).toString(), 5, QueueItem::TYPE_MP3}));
        }
        shop.core().secoursQueueList.assign(music);
        QObject::connect(&shop.device().console, &Console::lineAdded, &listener_, [this](const ConsoleLine& line) {
            if (line.channel == "SERVICES" && line.level == LogLevel::Error)
                errors_.append(line.text);
        });
    }

    QStringList takeErrors() { return std::exchange(errors_, {}); }

    Shop shop;

private:
    /// What the service's client said at error level since the last look.
    QStringList errors_;
    // Context of the console connection. Being declared last it is destroyed first, which ends the
    // connection before errors_ and shop go.
    const QObject listener_;
};

TEST_P(GatewayFault, PlaysFallbackMusicAndSaysWhyInOneAlertUntilTheServiceHasAnswered) {
    const Fault& fault = GetParam();
    const std::string gateway = "https://" + shop.service.settings().serviceHost.host.toStdString();
    const std::string alert = std::string(fault.code) + "\n" + fault.cause + ".*\n" + gateway + ".*\nerror";
    fault.disturb(shop.service);

    shop.logIn();
    shop.logIn();
    EXPECT_TRUE(shop.core().isSecoursMode);
    // The files last 20 s, so 25 s is enough to reach the next one; hearing three tracks takes two
    // track ends, each with its gateway check.
    for (int track = 0; track < 3; ++track)
        shop.nextHeard(25s);
    const QStringList errors = takeErrors();
    EXPECT_THAT(errors, SizeIs(testing::Ge(2 + 2))) << "the logins, and the gateway checks at the tracks' ends";
    for (const QString& error : errors)
        EXPECT_TRUE(error.startsWith(QString(fault.code) + ' ' + fault.cause)) << error.toStdString();
    const QStringList alerts = shop.takeAlerts();
    ASSERT_THAT(alerts, SizeIs(1));
    EXPECT_THAT(alerts[0].toStdString(), testing::MatchesRegex(alert));

    shop.logIn();
    shop.nextHeard(25s);
    EXPECT_THAT(takeErrors(), SizeIs(testing::Ge(1)));
    EXPECT_THAT(shop.takeAlerts(), IsEmpty()) << "the same run of failures";

    shop.service.restoreAll();
    shop.service.gatewayServer().stop();
    // Undoes the swapped certificate by presenting the one from the folder of the CA file that the
    // settings name. The steps are the same for every fault.
    shop.service.gatewayServer().present(demo::Certificate::inFolder(QFileInfo(shop.service.settings().caFile).path()));
    shop.service.gatewayServer().start();
    ASSERT_TRUE(shop.clock.advanceUntil([&] { return !shop.core().isSecoursMode; }, 30s));
    shop.logIn();
    ASSERT_TRUE(shop.core().isUserLogged);

    // The answered login closed the first run of failures, so two more failed calls log two errors
    // but raise one new alert.
    fault.disturb(shop.service);
    shop.core().dispatch(Commands::SAVE_CC_CONFIG_ACCOUNT);
    shop.core().dispatch(Commands::SAVE_CC_CONFIG_ACCOUNT);
    shop.settle();
    EXPECT_THAT(takeErrors(), SizeIs(2));
    EXPECT_THAT(shop.takeAlerts(), SizeIs(1)) << "a new run after an answer";
    EXPECT_FALSE(shop.core().isInternetUp);
    EXPECT_FALSE(shop.core().isSecoursMode) << "once logged in, the tracks may still load";
}

void presentAnImpostor(DemoService& service) {
    // Static, so both calls within a test find the folder still there.
    static const QTemporaryDir folder;
    service.gatewayServer().stop();
    service.gatewayServer().present(demo::Certificate::inFolder(folder.path()));
    service.gatewayServer().start();
}

const Fault FAULTS[] = {
    {"UntrustedCertificate", "certificate refused: ", "NetConnection.Call.Failed", presentAnImpostor},
    {"Http502", "HTTP 502", "NetConnection.Call.Failed", [](DemoService& service) { service.answerStatus("", 502); }},
    {"NotAmf", "not an AMF answer: ", "NetConnection.Call.BadVersion",
     [](DemoService& service) { service.answerNotAmf(""); }},
};

// The names become part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(, GatewayFault, testing::ValuesIn(FAULTS),
                         [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessarune::test
