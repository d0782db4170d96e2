#include "platform/runtime/SystemRuntime.h"
#include "support/Files.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace tessarune::test {
namespace {

TEST(SystemRuntime, StartAtLoginIsAnAutostartEntryWithTheSettings) {
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    SystemRuntime runtime({"--storage=/my shop/100%$"});

    runtime.setStartAtLogin(true);
    EXPECT_TRUE(runtime.startsAtLogin());
    EXPECT_TRUE(readFile(config.filePath("autostart/tessarune.desktop")).contains(R"( "--storage=/my shop/100%%\\$")"));
    runtime.setStartAtLogin(false);
    EXPECT_FALSE(runtime.startsAtLogin());
    qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace tessarune::test
