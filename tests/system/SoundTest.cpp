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

TEST(Binary, StartedWithStoredCredentialsItPlaysTheShopsMusic) {
    DemoService service;
    service.musicOnly();
    const QString storage = service.settings().storage;
    // A device that has played before: its last login is stored, and the welcome video has been seen.
    writeFile(storage + "/stores/SvCoreCredentials.json", QString(R"({"datas": {"login": "%1", "pass": "%2"}})")
                                                              .arg(demo::DemoShop::LOGIN, demo::DemoShop::PASSWORD)
                                                              .toUtf8());
    writeFile(storage + "/stores/TessaruneLocalConfig.json", R"({"welcome_video": false})");

    const PulseServer server;
    const PulseRecorder recorder(server);
    QProcess player;
    player.setProcessEnvironment(server.playingHere(service.environment()));
    player.setProcessChannelMode(QProcess::MergedChannels);
    player.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    const Milliseconds startedAt = recorder.length();
    player.start(buildPath("tessarune"));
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

} // namespace
} // namespace tessarune::test
