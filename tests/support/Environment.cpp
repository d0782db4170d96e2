#include "support/Environment.h"

#include <QString>

namespace tessarune::test {

void isolateEnvironment() {
    // A zone with daylight saving, and nothing of the developer's desktop.
    qputenv("TZ", "Europe/Paris");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("TESSARUNE_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("no_proxy", "*");
}

} // namespace tessarune::test
