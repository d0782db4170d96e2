// The real binary started more than once, as a shop does with a second tap on its icon: one player to a storage.

#include "controllers/LocalStores.h"
#include "demo/DemoShop.h"
#include "platform/Json.h"
#include "platform/runtime/PlayerInstance.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "support/PulseServer.h"
#include "support/Testing.h"
#include "support/demo/DemoService.h"

#include <QProcess>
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
