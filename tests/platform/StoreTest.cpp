/*
 * Checks that stored values outlive trouble with the disk, the process and the keyring: damaged
 * files, a full file system, a kill during a write, a missing key. The Storing fixture keeps one
 * temporary folder per test, and restart() builds a new platform over it, so what is read after a
 * restart comes from the disk and not from memory. The last test leaves the store aside and works
 * on Secrets directly, with a keyring that can fall silent.
 */
#include "platform/secrets/Keyring.h"
#include "support/Files.h"
#include "support/OwnMounts.h"
#include "support/SimulatedClock.h"
#include "support/TestPlatform.h"
#include "support/Testing.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tessarune::test {
namespace {

struct Storing : testing::Test {
    // emplace destroys the previous platform before it builds the next, so a Store reference from
    // an earlier restart() must not be used afterwards.
    Store& restart() {
        device.emplace(clock, Settings{.storage = storage.path()});
        return device->stores.open("Shop");
    }

    QTemporaryDir storage;
    // Initialised from storage, which therefore has to be declared before it.
    const QString path = storage.filePath("stores/Shop.json");
    SimulatedClock clock;
    // Declared last so that it is destroyed first, while the clock it refers to and the folder
    // still exist.
    std::optional<TestPlatform> device;
};

TEST_F(Storing, AClearPasswordIsReadAndLeavesNoTraceOnceSealed) {
    writeFile(path, R"({"datas": {"login": "shop", "pass": "sésame"}, "locale": "fr_FR"})");
    Store& store = restart();
    const Value credentials = store.value("datas");
    EXPECT_EQ(credentials["pass"], "sésame");

    store.set("datas", store.sealed(credentials));
    // The search is for the plain letters after the é, so it finds the password whether that
    // letter was written as UTF-8 or as an escape.
    EXPECT_FALSE(readFile(path).contains("same"));
    EXPECT_EQ(restart().value("datas"), credentials);
    EXPECT_EQ(restart().value("locale"), "fr_FR");
    EXPECT_FALSE(QFile::permissions(storage.filePath("secrets.key")) & (QFile::ReadGroup | QFile::ReadOther));

    QFile::remove(storage.filePath("secrets.key"));
    // Without its key the sealed value reads as none, so the start still succeeds.
    EXPECT_TRUE(restart().value("datas").isNone());
}

TEST_F(Storing, WhatCannotBeReadIsSetAsideAndNeverOverwritten) {
    // One text is cut off in the middle; the other is valid JSON but a list, where a store needs a
    // record.
    for (const char* damaged : {R"({"locale": "fr)", "[1]"}) {
        writeFile(path, damaged);
        restart().set("locale", "es_ES");
        EXPECT_EQ(device->logged("set aside").size(), 1);
    }
    EXPECT_EQ(readFile(path + ".unreadable"), R"({"locale": "fr)");
    EXPECT_EQ(readFile(path + ".unreadable-2"), "[1]");

    // The store file itself is valid this time. Only the text inside "broken" fails to parse, so a
    // copy is set aside when that list is read, and the other values stay in use.
    restart().set({{"good", "[1,2]"}, {"broken", "[1,"}});
    EXPECT_EQ(restart().jsonList("good").size(), 2);
    EXPECT_TRUE(restart().jsonList("broken").isEmpty());
    EXPECT_TRUE(readFile(path + ".unreadable-3").contains("broken"));
    EXPECT_EQ(restart().value("locale"), "es_ES");
}

TEST_F(Storing, OnAFullDiskTheOldCopyStaysAndTheConsoleIsToldOnceUntilThereIsRoom) {
    if (!hasOwnMounts())
        return rerunInOwnMounts();
    if (!mountTmpfs(storage.path(), 1 << 20))
        GTEST_SKIP() << "No tmpfs can be mounted";
    Store& store = restart();
    store.set("locale", "fr_FR");
    const QString cannotWrite = "Cannot write " + path;

    // Each round makes three changes that cannot be written but adds a single message, so the
    // count equals the round. The write that succeeds at the end of a round is what allows the
    // next message.
    for (int shortage = 1; shortage <= 2; ++shortage) {
        const QByteArray old = readFile(path);
        const QString filler = fillUp(storage.path());
        store.set("volume", shortage);
        store.set({{"locale", "es_ES"}, {"pin", "1234"}});
        store.remove("locale");
        EXPECT_EQ(readFile(path), old);
        // No half-written temporary file may stay beside the old copy.
        EXPECT_EQ(filesBelow(storage.filePath("stores")), QStringList{"Shop.json"});
        EXPECT_EQ(device->logged(cannotWrite).size(), shortage);

        // Once there is room, the next change writes all that the store holds.
        QFile::remove(filler);
        store.set("locale", "en_US");
    }
    EXPECT_EQ(device->logged(cannotWrite).size(), 2);
    // Volume 2 was set while the disk was full, so it can only have reached the file with the
    // later change of locale.
    EXPECT_EQ(restart().value("volume"), 2);
    EXPECT_EQ(restart().value("pin"), "1234");
    EXPECT_EQ(restart().value("locale"), "en_US");
}

TEST_F(Storing, AKillAtAnyInstantLeavesAWholeStore) {
    // The long text stretches each write, which gives the kill a chance to land in the middle of
    // one.
    const QString filler(200'000, 'x');
    restart().set({{"count", 0}, {"filler", filler}});
    for (int round = 0; round < 20; ++round) {
        Store& store = restart();
        // Reads what the writer killed in the previous round left; a file cut short would lose the
        // filler or part of it.
        ASSERT_EQ(store.value("filler").toText().size(), filler.size());
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child must not leave this loop: returning would run the destructors of the
            // fixture and delete the folder its parent still uses. SIGKILL ends it without running
            // any.
            for (int count = 1;; ++count)
                store.set("count", count);
        }
        usleep(static_cast<useconds_t>(clock.random() * 20'000));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that it cannot write while the next round
        // reads.
        waitpid(writer, nullptr, 0);
    }
}

// Tells two cases apart: nullopt is a keyring that does not answer, an empty key is the answer of
// one that holds none yet. Writing succeeds in both.
struct FickleKeyring final : Keyring {
    bool answers = true;
    QByteArray key;

    std::optional<QByteArray> read() override { return answers ? std::optional(key) : std::nullopt; }
    bool write(const QByteArray& newKey) override {
        key = newKey;
        return true;
    }
};

TEST_F(Storing, AKeyringThatMissesOneStartLosesNothing) {
    const QString keyFile = storage.filePath("key");
    FickleKeyring keyring;
    const QByteArray before = Secrets(keyFile, &keyring).seal("before");
    EXPECT_FALSE(QFile::exists(keyFile));

    keyring.answers = false;
    // This start can reach neither the keyring's key nor a key file, so it has to seal with a new
    // key. The next start must then open the texts of both keys.
    QByteArray meanwhile = Secrets(keyFile, &keyring).seal("meanwhile");

    keyring.answers = true;
    const Secrets secrets(keyFile, &keyring);
    EXPECT_EQ(secrets.unseal(before), "before");
    EXPECT_EQ(secrets.unseal(meanwhile), "meanwhile");
    // One flipped bit must make unsealing fail, not return altered text.
    meanwhile.back() ^= 1;
    EXPECT_FALSE(secrets.unseal(meanwhile));
    EXPECT_FALSE(secrets.unseal("short"));
}

} // namespace
} // namespace tessarune::test
