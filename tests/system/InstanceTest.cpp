// The real binary started more than once, as a shop does with a second tap on its icon: one player to a storage.

#include "controllers/LocalStores.h"
#include "demo/DemoShop.h"
#include "platform/Json.h"
#include "platform/runtime/PlayerInstance.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "support/PulseServer.h"
#include "support/Testing.h"
#include "support/VirtualScreen.h"
#include "support/demo/DemoService.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/prctl.h>

#include <csignal>

namespace tessarune::test {
namespace {

/// The real binary, its console gathered as it goes, killed with the test.
class Player {
public:
    explicit Player(const QProcessEnvironment& environment) {
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        QObject::connect(&process_, &QProcess::readyRead, [this] { console_ += process_.readAll(); });
        process_.start(buildPath("tessarune"));
    }

    ~Player() { kill(); }

    /// Logged in, and a track of the service's is playing: the bytes came and were decoded.
    bool plays() const { return console_.contains("[Boxplay] now play http") && console_.contains("id3 songName"); }
    bool hasEnded() const { return process_.state() == QProcess::NotRunning; }
    int exitCode() const { return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1; }
    const QByteArray& console() const { return console_; }
    void kill() {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
    QByteArray console_;
};

/// A device that has played before: its last login is stored, and the welcome video has been seen.
void storeLastLogin(const QString& storage) {
    writeFile(
        storage + "/stores/" + LocalStores::CREDENTIALS + ".json",
        Json::write(Record{{"datas", Record{{"login", demo::DemoShop::LOGIN}, {"pass", demo::DemoShop::PASSWORD}}}}));
    writeFile(storage + "/stores/" + LocalStores::CONFIG + ".json", R"({"welcome_video": false})");
}

class Starting : public testing::Test {
protected:
    Starting() {
        // Open at any hour of the run, whenever it runs.
        service.setAccount({{"CCC_BASIC_HORAIRES", "00:00,00:00"}});
        storeLastLogin(storage);
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = pulse.playingHere(service.environment());
        // As a desktop session gives it: the toolkit says so on the console where there is none.
        environment.insert("XDG_RUNTIME_DIR", runtimeFolder.path());
        return environment;
    }
    static testing::AssertionResult playing(const Player& player) {
        if (waitUntil([&] { return player.plays() || player.hasEnded(); }, 30s) && player.plays())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it did not log in and play:\n" << player.console().toStdString();
    }
    qsizetype logins() const { return service.calls("loadCCConfig").size(); }

    DemoService service;
    const QString storage = service.settings().storage;
    const PulseServer pulse;
    const QTemporaryDir runtimeFolder;
};

TEST_F(Starting, ASecondStartOnTheSameStorageBringsThePlayerToTheFrontAndEnds) {
    Player first(environment());
    ASSERT_TRUE(playing(first));
    ASSERT_TRUE(waitUntil([&] { return pulse.streams() == 1; }));

    Player second(environment());
    ASSERT_TRUE(waitUntil([&] { return second.hasEnded(); })) << second.console().toStdString();
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.console(),
              "tessarune: a player already runs on " + storage.toUtf8() + "; it has been brought to the front.\n");
    EXPECT_TRUE(waitUntil([&] { return first.console().contains("the player comes to the front"); }));

    EXPECT_EQ(logins(), 1);
    EXPECT_EQ(pulse.streams(), 1);
    EXPECT_FALSE(first.hasEnded());
}

TEST_F(Starting, AStartAfterARestartWaitsForThePlayerThatItReplacesThenLogsInAndIsHeard) {
    // What the player that restarts does: it stops answering, starts its successor, and ends.
    auto ending = std::make_unique<PlayerInstance>(storage);
    ASSERT_EQ(ending->claim(0ms), PlayerInstance::Claim::Held);
    ending->stopAnswering();
    const PulseRecorder recorder(pulse);
    Player next(environment());
    std::ignore = waitUntil([] { return false; }, 3s);
    EXPECT_FALSE(next.hasEnded()) << next.console().toStdString();
    EXPECT_EQ(logins(), 0);
    EXPECT_EQ(pulse.streams(), 0);

    ending.reset();
    ASSERT_TRUE(playing(next));
    EXPECT_EQ(logins(), 1);
    EXPECT_GE(recorder.listen(1s).length(), 1s);
}

/// Touches the screen, and waits for what it shows to change and then for the change's animation to end.
void touch(VirtualScreen& screen, QPoint at, const char* what) {
    const QRect all({0, 0}, VirtualScreen::SIZE);
    const QImage before = screen.grab(all);
    screen.tap(at);
    EXPECT_TRUE(waitUntil([&] { return screen.grab(all) != before; }, 10s)) << "nothing changed at " << what;
    std::ignore = waitUntil([] { return false; }, 600ms);
}

/// The process that holds `storage` now.
qint64 holderOf(const QString& storage) {
    qint64 process = 0;
    QString host, application;
    return QLockFile(storage + "/tessarune.lock").getLockInfo(&process, &host, &application) ? process : 0;
}

TEST_F(Starting, YesToARestartEndsThePlayerAndANewOneLogsInWithTheStoredAccountAndIsHeard) {
    VirtualScreen screen;
    QProcessEnvironment shown = environment();
    shown.insert("DISPLAY", screen.name());
    shown.insert("QT_QPA_PLATFORM", "xcb");
    // In the sanitizers' build: Qt unloads the graphics driver's plugins at exit, and what they keep can then be named
    // by no suppression. The windowless tests look for the player's own leaks.
    shown.insert("ASAN_OPTIONS", QStringList{shown.value("ASAN_OPTIONS"), "detect_leaks=0"}.join(':'));
    // The new player inherits the console of the one that it replaces: a file, which outlives them both.
    const QString console = runtimeFolder.filePath("console.log");
    QProcess first;
    first.setProcessEnvironment(shown);
    first.setStandardOutputFile(console);
    first.setStandardErrorFile(console, QIODevice::Append);
    first.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    first.start(buildPath("tessarune"));
    ASSERT_TRUE(waitUntil([&] { return readFile(console).contains("[Boxplay] now play http"); }))
        << readFile(console).toStdString();
    std::ignore = waitUntil([] { return false; }, 2s);

    // From the player screen to the feature rights, behind the manager's PIN; one right changed, and saved. The points
    // are those of the screens at 1280 x 800 (build/screenshots/en_US: ViewPlayer, PopUpParams_pass and _admin).
    touch(screen, {1234, 38}, "settings");
    touch(screen, {78, 762}, "manager");
    for (const QPoint key : {QPoint(533, 363), QPoint(640, 363), QPoint(746, 363), QPoint(533, 435)})
        screen.tap(key);
    touch(screen, {719, 644}, "confirm");
    touch(screen, {823, 485}, "volume schedule");
    touch(screen, {1064, 653}, "save");
    const qint64 ending = first.processId();
    const Instant yes = screen.tap({619, 440}); // "Yes"
    ASSERT_TRUE(first.waitForFinished(30'000));
    EXPECT_EQ(first.exitCode(), 0);
    const PulseRecorder recorder(pulse);
    const Instant recording = std::chrono::steady_clock::now();
    const auto endNext = qScopeGuard([&] {
        if (const qint64 next = holderOf(storage); next != 0 && next != ending)
            ::kill(pid_t(next), SIGKILL);
    });
    ASSERT_TRUE(waitUntil([&] { return logins() == 2; })) << "nobody logged in again:\n"
                                                          << readFile(console).toStdString();
    const qint64 next = holderOf(storage);
    EXPECT_NE(next, ending);
    EXPECT_TRUE(readFile(console).contains(QString("Started again as process %1").arg(next).toUtf8()));
    EXPECT_GE(recorder.listen(1s).length(), 1s) << readFile(console).toStdString();
    // How long the shop waits for its music after the Yes. A figure to read, not to judge: the machine may be busy.
    if (const std::optional<Milliseconds> sound = recorder.recording().firstSound())
        RecordProperty("soundAfterYesMs", int(std::chrono::floor<Milliseconds>(recording - yes + *sound).count()));
}

TEST_F(Starting, APlayerKilledOnItsStorageLeavesItToTheNextStart) {
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        Player player(environment());
        ASSERT_TRUE(playing(player));
        player.kill();
        // What it held the storage with is left behind, as after a power cut.
        EXPECT_TRUE(QFile::exists(storage + "/tessarune.lock"));
    }
    EXPECT_EQ(logins(), 2);
}

TEST_F(Starting, PlayersOnTwoStoragesPlaySideBySide) {
    const QTemporaryDir otherShop;
    storeLastLogin(otherShop.path());
    QProcessEnvironment elsewhere = environment();
    elsewhere.insert("TESSARUNE_STORAGE", otherShop.path());

    Player first(environment());
    Player second(elsewhere);
    ASSERT_TRUE(playing(first));
    ASSERT_TRUE(playing(second));
    EXPECT_TRUE(waitUntil([&] { return pulse.streams() == 2; }));
    EXPECT_EQ(logins(), 2);
}

} // namespace
} // namespace tessarune::test
