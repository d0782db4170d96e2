#include "support/Paths.h"
#include "support/Testing.h"

#include <QProcess>

namespace tessarune::test {
namespace {

TEST(Binary, AMalformedSettingEndsTheStartWithOneLine) {
    QProcess player;
    player.start(buildPath("tessarune"), {"--service-host", "not a host"});
    ASSERT_TRUE(player.waitForFinished());
    EXPECT_EQ(player.exitCode(), 2);
    EXPECT_EQ(player.readAllStandardError(), "tessarune: --service-host must be host[:port], not \"not a host\".\n");
}

} // namespace
} // namespace tessarune::test
