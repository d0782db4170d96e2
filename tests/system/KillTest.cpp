#include "controllers/LocalStores.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "support/Testing.h"
#include "support/demo/DemoService.h"
#include "system/Player.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <random>

namespace tessarune::test {
namespace {

/// What the device holds between two runs.
struct Stored {
    /// The members of each store.
    QMap<QString, QStringList> stores;
    /// The ids of the received-media log, oldest first.
    QList<int> mediaLog;
};

/// The fewest ids that the log keeps when it drops the oldest: at the service's demand, or once it holds a thousand.
constexpr int MEDIA_LOG_KEPT = 45;

class Killing : public testing::Test {
protected:
    Killing() {
        // Open at any hour of the run, whenever it runs.
        service.setAccount({{"CCC_BASIC_HORAIRES", "00:00,00:00"}});
        writeFile(storage.filePath("stores/" + QString(LocalStores::CREDENTIALS) + ".json"),
                  R"({"datas": {"login": "demo", "pass": "demo"}})");
        writeFile(storage.filePath("stores/" + QString(LocalStores::CONFIG) + ".json"), R"({"welcome_video": false})");
    }

    /// Reads what the device holds, and checks that it is whole and that nothing of `before` is missing.
    void expectNothingLost(const Stored& before, int kill) {
        SCOPED_TRACE("after kill " + std::to_string(kill));
        const Stored now = stored();
        for (const auto& [name, members] : before.stores.asKeyValueRange()) {
            for (const QString& member : members)
                EXPECT_TRUE(now.stores.value(name).contains(member)) << qPrintable(name + ": " + member);
        }
        // The ids logged before go on the log after, but for the oldest of them when it has been cut to its newest.
        qsizetype dropped = 0;
        while (now.mediaLog.mid(0, before.mediaLog.size() - dropped) != before.mediaLog.mid(dropped))
            ++dropped;
        EXPECT_TRUE(dropped == 0 || now.mediaLog.size() >= MEDIA_LOG_KEPT)
            << dropped << " of " << before.mediaLog.size() << " ids lost, " << now.mediaLog.size() << " kept";
        expectWholeDownloads();
        last = now;
    }

    Stored stored() const {
        Stored found;
        for (const QString& file : QDir(storage.filePath("stores")).entryList(QDir::Files)) {
            const QJsonDocument store = QJsonDocument::fromJson(readFile(storage.filePath("stores/" + file)));
            EXPECT_TRUE(store.isObject() && file.endsWith(".json")) << qPrintable(file);
            found.stores[file] = store.object().keys();
        }
        const QString log = storage.filePath("tq_radio.bdd");
        if (QFile::exists(log)) {
            {
                QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "kill-test");
                database.setDatabaseName(log);
                EXPECT_TRUE(database.open());
                QSqlQuery query(database);
                EXPECT_TRUE(query.exec("PRAGMA integrity_check") && query.next() && query.value(0) == "ok");
                // A log whose creation was cut short has no tables, and the next start makes them.
                if (query.exec("SELECT MED_ID FROM LOG_MEDIAS_ID ORDER BY POS")) {
                    while (query.next())
                        found.mediaLog.append(query.value(0).toInt());
                }
            }
            QSqlDatabase::removeDatabase("kill-test");
        }
        return found;
    }

    /// Each downloaded picture and fallback track is the whole of what was served, under its own name.
    void expectWholeDownloads() const {
        const std::pair<QString, QString> folders[] = {{"mp3_secours", "web/medias/secours"},
                                                       {"sorvane/medias", "web/medias/sorvane"}};
        for (const auto& [local, served] : folders) {
            for (const QString& file : filesBelow(storage.filePath(local))) {
                const QString original = buildPath("demo-media/" + served + "/" + file);
                EXPECT_TRUE(QFile::exists(original)) << "not served: " << qPrintable(local + "/" + file);
                EXPECT_TRUE(readFile(storage.filePath(local + "/" + file)) == readFile(original))
                    << "not whole: " << qPrintable(local + "/" + file);
            }
        }
    }

    /// Takes away some of the fallback music, for the next start to fetch it again.
    void forgetSomeDownloads(std::mt19937& random) const {
        for (const QString& file : filesBelow(storage.filePath("mp3_secours"))) {
            if (random() % 3 == 0)
                QFile::remove(storage.filePath("mp3_secours/" + file));
        }
    }

    /// Kills the player `kills` times: once at a random instant of its start, then once a while after the next start
    /// has logged in and played, and so on.
    void killRepeatedly(int kills, std::mt19937::result_type seed) {
        std::mt19937 random(seed);
        const auto between = [&](int low, int high) {
            return Milliseconds(std::uniform_int_distribution(low, high)(random));
        };
        for (int kill = 1; kill <= kills; ++kill) {
            Player player(service.environment());
            if (kill % 2 == 1) {
                // Anywhere from before the login to the middle of the downloads that follow the first track.
                player.runFor(between(0, 6000));
            } else {
                ASSERT_TRUE(waitUntil([&] { return player.plays() || player.hasEnded(); }, 30s) && player.plays())
                    << "start " << kill << " did not log in and play:\n"
                    << player.console().toStdString();
                player.runFor(between(0, 3000));
            }
            ASSERT_FALSE(player.hasEnded()) << player.console().toStdString();
            player.kill();
            expectNothingLost(last, kill);
            if (HasFailure())
                return;
            forgetSomeDownloads(random);
        }
    }

    DemoService service{QDate::currentDate()};
    const QDir storage{service.settings().storage};
    Stored last;
};

TEST_F(Killing, EveryStartAfterAKillLogsInAndPlaysAndNothingStoredIsLost) {
    // The long run, by hand: TESSARUNE_TEST_KILLS=200 build/test-system --gtest_filter='Killing.*'
    const int kills = qEnvironmentVariableIntValue("TESSARUNE_TEST_KILLS");
    killRepeatedly(kills > 0 ? kills : 6, 11);
    EXPECT_FALSE(last.mediaLog.isEmpty());
    EXPECT_TRUE(last.stores.contains(QString(LocalStores::CREDENTIALS) + ".json"));
}

} // namespace
} // namespace tessarune::test
