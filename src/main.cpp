#include "controllers/Engine.h"
#include "platform/SystemPlatform.h"
#include "platform/runtime/GuardedApplication.h"
#include "platform/runtime/PlayerInstance.h"
#include "tq_sorvane_mobile.h"

#include <QIcon>
#include <QQuickWindow>
#include <QScreen>

#include <cstdio>

using namespace tessarune;

namespace {

constexpr int EXIT_BAD_SETTING = 2;
constexpr int EXIT_STORAGE_HELD = 1;
/// How long a start waits for a player that holds its storage and answers nothing: the one that it replaces after a
/// restart takes a moment to end.
constexpr std::chrono::seconds ENDING_PLAYER_WAIT{30};

int run(const Launch& launch, int& argc, char** argv) {
    const GuardedApplication qt(argc, argv);
    QCoreApplication::setApplicationName("Tessarune");
    QCoreApplication::setApplicationVersion(TESSARUNE_VERSION);
    QGuiApplication::setDesktopFileName("tessarune");
    QGuiApplication::setWindowIcon(QIcon(":/pictures/logo_mark.svg"));

    // Before anything of the storage is read or written: it is another player's while that one runs.
    PlayerInstance instance(launch.settings.storage);
    switch (instance.claim(ENDING_PLAYER_WAIT)) {
    case PlayerInstance::Claim::Held:
    case PlayerInstance::Claim::Unguarded:
        break;
    case PlayerInstance::Claim::Elsewhere:
        std::printf("tessarune: a player already runs on %s; it has been brought to the front.\n",
                    qPrintable(launch.settings.storage));
        return 0;
    case PlayerInstance::Claim::Unanswered:
        std::fprintf(stderr, "tessarune: the player that runs on %s does not answer; this one does not start.\n",
                     qPrintable(launch.settings.storage));
        return EXIT_STORAGE_HELD;
    }

    const SystemPlatform platform(launch, &instance);
    Engine engine(platform.services());
    tq_sorvane_mobile application(platform.services(), engine);
    QObject::connect(&instance, &PlayerInstance::frontAsked, &instance, [&application] { application.comeToFront(); });

    // Without a window manager, as on a bare kiosk, nothing else would give the window the screen's size.
    QQuickWindow& window = application.window();
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    application.start();
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    // Read before Qt opens the display, so that a mistake or --help is answered even where there is none.
    const Launch launch = readLaunch(QStringList(argv + 1, argv + argc), QProcessEnvironment::systemEnvironment());
    switch (launch.request) {
    case Launch::Request::Help:
        std::fputs(qPrintable(launchHelp()), stdout);
        return 0;
    case Launch::Request::Version:
        std::puts("Tessarune " TESSARUNE_VERSION);
        return 0;
    case Launch::Request::Refuse:
        std::fprintf(stderr, "tessarune: %s\n", qPrintable(launch.error));
        return EXIT_BAD_SETTING;
    case Launch::Request::Run:
        break;
    }
    return run(launch, argc, argv);
}
