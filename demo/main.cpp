/*
 * Runs the demo service and its MQTT broker until a signal ends them. main reads the options and
 * hands both folders to serve, which locks the state folder, starts the service, then the broker
 * with the service's certificate, and writes the player's settings to player.env. The main thread
 * then sleeps in sigwait. Exceptions from serve end in main as a message and exit code 1.
 */
#include "demo/DemoShop.h"
#include "demo/Files.h"
#include "demo/Service.h"
#include "demo/net/Broker.h"
#include "platform/Json.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QTextStream>

#include <csignal>

using namespace tessarune;
using namespace tessarune::demo;

namespace {

/// Lets the player log in by itself at its first start.
void storeCredentials(const QString& storage) {
    const QString store = storage + "/stores/SvCoreCredentials.json";
    // Written only when absent, so that credentials already stored there outlast a restart of the
    // demo.
    if (!QFile::exists(store))
        writeFile(store,
                  Json::write(Record{{"datas", Record{{"login", DemoShop::LOGIN}, {"pass", DemoShop::PASSWORD}}}}));
}

void greet(const Settings& settings, const QString& folder) {
    using namespace DemoShop;
    QTextStream(stdout) << "The demo shop is open at " << settings.urlWeb << ", its state in " << folder << ".\n"
                        << "  Login: " << LOGIN << "   Password: " << PASSWORD << "   Manager's PIN: " << PIN << "\n"
                        << "  To pause the player from another terminal:\n"
                        << "  mosquitto_pub -h " << settings.brokerHost.host << " -p " << settings.brokerHost.port
                        << " --cafile '" << settings.caFile << "' -u " << MQTT_LOGIN << " -P " << MQTT_PASSWORD
                        << " -t " << MQTT_TOPIC << R"(/in -m '{"cmd":"pause","k1":")" << MQTT_KEY << "\"}'\n";
}

/// The broker's usual port, so that one command line reaches every demo; a free one when that is taken.
std::unique_ptr<Broker> startBroker(const Certificate& certificate) {
    // A runtime_error from the first attempt, whatever its cause, leads to the second; one from
    // the second passes up to main.
    try {
        return std::make_unique<Broker>(certificate, 9781);
    } catch (const std::runtime_error&) {
        return std::make_unique<Broker>(certificate);
    }
}

void serve(const QString& folder, const QString& mediaFolder) {
    // Blocked before any thread starts, these signals wait for sigwait() below.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, signal);
    // New threads inherit this mask. A thread without it could receive the signal, whose default
    // action ends the process at once and would leave player.env behind.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    QDir().mkpath(folder);
    QLockFile lock(folder + "/lock");
    // Zero turns off expiry by age, so a demo that runs for days keeps its lock. A lock left by a
    // dead process can still be taken over.
    lock.setStaleLockTime(0);
    // Taken before the service gets the folder, and without waiting. Locals go in reverse order,
    // so the lock is released after the broker and the service are gone.
    if (!lock.tryLock())
        throw std::runtime_error("another demo is using " + folder.toStdString());

    const Service service({.folder = folder, .mediaFolder = mediaFolder});
    const auto broker = startBroker(service.certificate());
    Settings settings = service.playerSettings();
    // Asked of the running broker, as its port may not be the usual one. This has to precede greet
    // and player.env, which both pass the settings on.
    settings.brokerHost = broker->endpoint();
    settings.storage = folder + "/player";
    storeCredentials(settings.storage);
    greet(settings, folder);

    const QString environment = folder + "/player.env";
    writeFile(environment, (playerEnvironment(settings).join('\n') + '\n').toUtf8());
    int received = 0;
    sigwait(&endings, &received);
    QFile::remove(environment);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QDir build(QCoreApplication::applicationDirPath());

    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for Tessarune's central service, with an MQTT broker, on loopback.\n"
                                     "While it serves, player.env in its folder holds the settings of a player.");
    parser.addHelpOption();
    parser.addOptions({{"folder", "Where the state is kept.", "folder", build.filePath("demo/state")},
                       {"media", "The generated media.", "folder", build.filePath("demo-media")}});
    // Ends the program by itself on --help or an unknown option.
    parser.process(application);

    try {
        serve(QDir(parser.value("folder")).absolutePath(), parser.value("media"));
        return 0;
    } catch (const std::exception& error) {
        QTextStream(stderr) << "tessarune-demo: " << error.what() << '\n';
        return 1;
    }
}
