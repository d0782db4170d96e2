/*
 * Checks what reaches the user and the log: alerts and questions, console lines and their file,
 * and exceptions that end up in the guard. The tests act on one TestPlatform, built on a simulated
 * clock and a temporary folder, which therefore have to be declared before it.
 */
#include "platform/runtime/GuardedApplication.h"
#include "support/Files.h"
#include "support/SimulatedClock.h"
#include "support/TestPlatform.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace tessarune::test {
namespace {

struct Notices : testing::Test {
    QTemporaryDir storage;
    SimulatedClock clock;
    TestPlatform device{clock, {.storage = storage.path()}};
};

TEST_F(Notices, AlertsDoNotPileUpOnAnUntouchedScreen) {
    for (const char* text : {"offline", "refused", "offline"})
        device.alerts.show(text);
    EXPECT_EQ(device.takeAlerts(), QStringList({"offline", "refused"}));

    for (int number = 0; number < 100; ++number)
        device.alerts.show(QString::number(number));
    // A full queue still takes the newest alert, and older ones make room for it.
    EXPECT_EQ(device.alerts.waiting().size(), Alerts::MAX_WAITING);
    EXPECT_EQ(device.alerts.waiting().last().text, "99");
}

TEST_F(Notices, AQuestionIsConfirmedOnceOnYesAndOnlyToALivingAsker) {
    auto window = std::make_unique<QObject>();
    int deletions = 0;
    const auto ask = [&] { device.alerts.confirm("Delete?", {}, window.get(), [&] { ++deletions; }); };

    ask();
    device.alerts.answer(Alert::No);
    // The same question asked twice before an answer counts once: the first Yes deletes, and the
    // second finds nothing to confirm. With the No before and the destroyed window after, one
    // deletion remains.
    ask();
    ask();
    device.alerts.answer(Alert::Yes);
    device.alerts.answer(Alert::Yes);
    ask();
    window.reset();
    device.alerts.answer(Alert::Yes);
    EXPECT_EQ(deletions, 1);
}

TEST_F(Notices, TheConsoleAndItsFileStayBounded) {
    constexpr LogChannel channel{"Core"};
    const QString file = storage.filePath("logs/tessarune.log");
    channel.info("before the switch");
    device.console.setLogFileEnabled(true);
    channel.warn("after the switch");
    // The whole file is compared, so the line logged before the switch must not be in it.
    EXPECT_EQ(readFile(file), "2026-03-02 10:20:00.000 warn  [Core] after the switch\n");

    for (int line = 0; line < 5000; ++line)
        channel.debug(QString(5000, 'x'));
    EXPECT_EQ(device.console.lines().size(), Console::MAX_LINES);
    EXPECT_EQ(filesBelow(storage.filePath("logs")), QStringList({"tessarune.log", "tessarune.log.1"}));
    EXPECT_LT(QFileInfo(file).size(), Console::MAX_FILE_SIZE);
}

TEST_F(Notices, AnErrorThatNothingCaughtIsShownAndTheHandlingEnds) {
    // Builds a handler that throws the given value, whatever its type. The guard reports a thrown
    // event as handled (true) and otherwise passes on the handler's own result; a value that is no
    // std::exception, such as 42, has no message to show.
    const auto failing = [](auto error) { return [error]() -> bool { throw error; }; };
    EXPECT_TRUE(GuardedApplication::guard(failing(std::runtime_error("Servicaller: please set gateway URL first"))));
    EXPECT_TRUE(GuardedApplication::guard(failing(42)));
    EXPECT_FALSE(GuardedApplication::guard([] { return false; }));
    EXPECT_THAT(device.alerts.waiting(),
                testing::ElementsAre(Alert{"Erreur ", "Error: Servicaller: please set gateway URL first"},
                                     Alert{"Erreur ", "Error: unknown error"}));
    EXPECT_THAT(device.logged("UncaughtErrorEvent "),
                testing::ElementsAre("UncaughtErrorEvent Error: Servicaller: please set gateway URL first",
                                     "UncaughtErrorEvent Error: unknown error"));
}

} // namespace
} // namespace tessarune::test
