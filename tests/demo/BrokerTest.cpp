/*
 * Runs the mosquitto_pub client as a separate process against a live Broker, so login, certificate
 * and port are checked from outside.
 */
#include "demo/net/Broker.h"

#include "demo/DemoShop.h"
#include "support/Testing.h"

#include <QProcess>

namespace tessarune::demo {
namespace {

TEST(Broker, LetsInOnlyTheDemoShopAndComesBackOnItsPort) {
    const QTemporaryDir folder;
    const auto certificate = Certificate::inFolder(folder.path());
    Broker broker(certificate);
    // The port is read once, before the broker stops, so the last publish succeeds only if the
    // restarted broker listens on the same port again.
    const auto publishes = [&, port = QString::number(broker.endpoint().port)](const char* password) {
        QProcess client;
        client.start("mosquitto_pub", {"-h", LOOPBACK, "-p", port, "--cafile", certificate.certificateFile, "-u",
                                       DemoShop::MQTT_LOGIN, "-P", password, "-t", "topic", "-m", "hello"});
        return client.waitForFinished() && client.exitCode() == 0;
    };

    EXPECT_TRUE(publishes(DemoShop::MQTT_PASSWORD));
    EXPECT_FALSE(publishes("wrong"));
    broker.stop();
    EXPECT_FALSE(publishes(DemoShop::MQTT_PASSWORD));
    broker.start();
    EXPECT_TRUE(publishes(DemoShop::MQTT_PASSWORD));
}

} // namespace
} // namespace tessarune::demo
