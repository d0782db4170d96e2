/*
 * Checks two services of the desktop player against real files and sockets: the entry that starts
 * it at login, and the claim by which one process holds a storage folder. The instance tests let
 * several PlayerInstance objects in one process compete for the same temporary folder. A claim
 * that ends as Elsewhere also makes the holder emit frontAsked, and since that arrives later, the
 * counts are awaited with waitUntil.
 */
#include "platform/runtime/PlayerInstance.h"
#include "platform/runtime/SystemRuntime.h"
#include "support/Files.h"
#include "support/OwnMounts.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace tessarune::test {
namespace {

TEST(SystemRuntime, StartAtLoginIsAnAutostartEntryWithTheSettings) {
    const QTemporaryDir config;
    // The entry is written below XDG_CONFIG_HOME, so a temporary folder keeps the test away from
    // the login entries of whoever runs it.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    SystemRuntime runtime({"--storage=/my shop/100%$"});

    runtime.setStartAtLogin(true);
    EXPECT_TRUE(runtime.startsAtLogin());
    // Two rules of desktop entries meet here. A literal percent sign is doubled, since a single
    // one starts a field code. The dollar takes a backslash inside the quotes, and that backslash
    // is doubled because the value is unescaped once before its quotes are read. So 100%$ becomes
    // 100%%\\$.
    EXPECT_TRUE(readFile(config.filePath("autostart/tessarune.desktop")).contains(R"( "--storage=/my shop/100%%\\$")"));
    runtime.setStartAtLogin(false);
    EXPECT_FALSE(runtime.startsAtLogin());
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(PlayerInstance, OneHolderToAStorageAndTheLaterStartsReachIt) {
    const QTemporaryDir shop, otherShop;
    auto holder = std::make_unique<PlayerInstance>(shop.path());
    ASSERT_EQ(holder->claim(0ms), PlayerInstance::Claim::Held);
    int asked = 0;
    QObject::connect(holder.get(), &PlayerInstance::frontAsked, [&] { ++asked; });

    PlayerInstance later(shop.path());
    EXPECT_EQ(later.claim(0ms), PlayerInstance::Claim::Elsewhere);
    EXPECT_TRUE(waitUntil([&] { return asked == 1; }));
    EXPECT_EQ(PlayerInstance(otherShop.path()).claim(0ms), PlayerInstance::Claim::Held);

    // As when it starts its successor: nobody is sent away, nor let in, until it ends.
    holder->stopAnswering();
    // The holder still owns the storage but is silent, so the claim waits out its 300 ms and
    // reports that, instead of taking over.
    EXPECT_EQ(later.claim(300ms), PlayerInstance::Claim::Unanswered);
    holder->resumeAnswering();
    EXPECT_EQ(later.claim(0ms), PlayerInstance::Claim::Elsewhere);
    // Two, not three: the claim that went unanswered was not delivered afterwards.
    EXPECT_TRUE(waitUntil([&] { return asked == 2; }));
    holder.reset();
    EXPECT_EQ(later.claim(0ms), PlayerInstance::Claim::Held);
    EXPECT_EQ(PlayerInstance(shop.path()).claim(0ms), PlayerInstance::Claim::Elsewhere) << "the new holder answers";
}

TEST(PlayerInstance, OnAFullDiskTheLaterStartsStillReachTheFirst) {
    if (!hasOwnMounts())
        return rerunInOwnMounts();
    const QTemporaryDir folder;
    const QString shop = folder.filePath("shop");
    if (!mountTmpfs(shop, 1 << 20))
        GTEST_SKIP() << "No tmpfs can be mounted";
    const QString filler = fillUp(shop);
    PlayerInstance first(shop);
    // The lock file cannot be written on the full disk, yet the player starts, holding the storage
    // without a lock.
    ASSERT_EQ(first.claim(0ms), PlayerInstance::Claim::Unguarded);
    int asked = 0;
    QObject::connect(&first, &PlayerInstance::frontAsked, [&] { ++asked; });

    EXPECT_EQ(PlayerInstance(shop).claim(0ms), PlayerInstance::Claim::Elsewhere);
    // With room again, a start could take the lock, but the first player answers.
    QFile::remove(filler);
    EXPECT_EQ(PlayerInstance(shop).claim(0ms), PlayerInstance::Claim::Elsewhere);
    EXPECT_TRUE(waitUntil([&] { return asked == 2; }));
    // The start that was turned away must not leave a lock behind, although there was room for one
    // by then.
    EXPECT_FALSE(QFile::exists(shop + "/tessarune.lock"));
}

TEST(PlayerInstance, TheSocketIsTheUsersAndTheStoragesAndShortWhateverThePath) {
    // A Unix socket address has room for only about a hundred bytes, so a path of 300 letters
    // cannot be part of the name as it is.
    const QString deep = "/srv/" + QString(300, 'd');
    const QString names[] = {instanceSocketName("/srv/shop", 1000), instanceSocketName("/srv/shop", 1001),
                             instanceSocketName("/srv/shop2", 1000), instanceSocketName(deep, 1000)};
    // A set drops duplicates, so a size of 4 proves that user and storage each change the name.
    EXPECT_EQ(QSet<QString>(std::begin(names), std::end(names)).size(), 4);
    EXPECT_EQ(instanceSocketName("/srv/shop/", 1000), names[0]);
    for (const QString& name : names)
        EXPECT_LE(name.size(), 48) << qPrintable(name);
}

} // namespace
} // namespace tessarune::test
