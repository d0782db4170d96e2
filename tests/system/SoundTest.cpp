// The real binary on a real sound server, as a shop's tablet starts it after a power cut.

#include "platform/clock/SystemClock.h"
#include "platform/http/HttpClient.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "support/PulseServer.h"
#include "support/Testing.h"
#include "support/demo/DemoService.h"

#include <QProcess>

#include <sys/prctl.h>

#include <csignal>

namespace tessarune::test {
namespace {

/// The address of the first track that the player fetched: no picture, fallback file or time signal.
std::optional<QString> firstTrackFetched(const DemoService& service) {
    for (const demo::HttpRequest& request : service.requests("medias/")) {
        const QString& path = request.path;
        if (path.endsWith(".mp3") && !path.startsWith("medias/secours/") && !path.startsWith("medias/messages/"))
            return service.settings().urlWeb.chopped(1) + QString::fromUtf8(request.target);
    }
    return std::nullopt;
}

/// A device that has played before: its last login is stored, and the welcome video has been seen.
void storeLogin(const DemoService& service) {
    const QString storage = service.settings().storage;
    writeFile(storage + "/stores/SvCoreCredentials.json", QString(R"({"datas": {"login": "%1", "pass": "%2"}})")
                                                              .arg(demo::DemoShop::LOGIN, demo::DemoShop::PASSWORD)
                                                              .toUtf8());
    writeFile(storage + "/stores/TessaruneLocalConfig.json", R"({"welcome_video": false})");
}

void start(QProcess& player, const DemoService& service, const PulseServer& server) {
    player.setProcessEnvironment(server.playingHere(service.environment()));
    player.setProcessChannelMode(QProcess::MergedChannels);
    player.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    player.start(buildPath("tessarune"));
}

TEST(Binary, StartedWithStoredCredentialsItPlaysTheShopsMusic) {
    DemoService service;
    service.musicOnly();
    storeLogin(service);

    const PulseServer server;
    const PulseRecorder recorder(server);
    QProcess player;
    const Milliseconds startedAt = recorder.length();
    start(player, service, server);
    ASSERT_TRUE(player.waitForStarted());

    const Recording sinceFirstSound = recorder.listen(3s);
    const std::optional<Milliseconds> firstSound = recorder.recording().firstSound();
    const std::optional<QString> track = firstTrackFetched(service);
    player.kill();
    player.waitForFinished();
    ASSERT_TRUE(firstSound && track) << player.readAll().toStdString();

    // How long the shop waits for its music, measured on the recording, which began before the player did. A figure
    // to read, not to judge: the machine may be busy.
    RecordProperty("firstSoundMs", static_cast<int>((*firstSound - startedAt).count()));

    SystemClock clock;
    HttpClient http{clock};
    std::optional<QByteArray> file;
    const auto transfer = http.get(*track, [&](const HttpResult& result) { file = result.body; });
    ASSERT_TRUE(waitUntil([&] { return file.has_value(); }));
    EXPECT_TRUE(sinceFirstSound.find(Recording::decode(*file))) << track->toStdString();
}

TEST(Binary, ItPlaysOnceTheSoundServerIsUpAndAgainWhenTheServerHasRestarted) {
    DemoService service;
    service.musicOnly();
    storeLogin(service);
    PulseServer server(PulseServer::Later);
    QProcess player;
    start(player, service, server);
    ASSERT_TRUE(player.waitForStarted());
    QByteArray console;
    const auto hasSaid = [&](const char* line, qsizetype times) {
        return waitUntil([&] { return (console += player.readAll()).count(line) >= times; });
    };
    constexpr char GONE[] = "error [Sound] No sound output";
    constexpr char BACK[] = "error [Sound] The sound output is back";

    EXPECT_TRUE(hasSaid(GONE, 1)) << console.toStdString();
    for (int round = 1; round <= 2; ++round) {
        // Longer than any single retry would bridge, and long enough for the player to skip what it could not play.
        (void)waitUntil([] { return false; }, 5s);
        server.start();
        const PulseRecorder recorder(server);
        ASSERT_GT(recorder.listen(1s).length(), 0ms) << round << console.toStdString();
        const std::optional<Milliseconds> firstSound = recorder.recording().firstSound();
        EXPECT_LT(*firstSound, 5s) << round;
        RecordProperty("heardAfterMs" + std::to_string(round), static_cast<int>(firstSound->count()));
        EXPECT_TRUE(hasSaid(BACK, round)) << round;

        server.stop();
        ASSERT_TRUE(hasSaid(GONE, round + 1)) << round;
    }
    player.kill();
    player.waitForFinished();
}

} // namespace
} // namespace tessarune::test
