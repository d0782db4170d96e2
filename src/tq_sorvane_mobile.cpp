/*
 * Builds the whole interface on an engine, starts the core and gives access to the window, the
 * window stack and the main view. The objects live in one `Interface`, whose member order decides
 * both building and, reversed, destruction. The constructor prepares the core before any screen
 * exists, then lends the engine the pointer watcher, which the destructor takes back.
 */
#include "tq_sorvane_mobile.h"

#include "AndroidAppUpdater.h"
#include "ViewMain.h"
#include "controllers/Engine.h"
#include "controllers/RadioCore.h"
#include "platform/Platform.h"
#include "platform/console/LogChannel.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"
#include "skins/InterfaceEngine.h"
#include "views/base/PointerWatch.h"
#include "views/base/WindowStack.h"
#include "views/console/DebugConsolePresenter.h"
#include "views/pictures/PictureLoader.h"

#include <QQmlComponent>
#include <QQuickWindow>

namespace tessarune {
namespace {

std::unique_ptr<QQuickWindow> createWindow(QQmlEngine& qml) {
    QQmlComponent component(&qml, QUrl("qrc:/qml/Tessarune/Views/MainWindow.qml"));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    // Null when the component failed to load or its root is not a window. The exception leaves the
    // constructor of `Interface`, and so that of the application.
    if (!window)
        throw std::runtime_error(component.errorString().toStdString());
    return window;
}

} // namespace

/// In the order of building; each member may use those above it.
struct tq_sorvane_mobile::Interface {
    Interface(const Platform& services, Engine& engine) : platform(services), engine(engine) {
        // The item is drawn on the first change only; later ones find `consoleItem` set. With
        // `console` as the context, the connection ends when the presenter is destroyed.
        QObject::connect(&console, &DebugConsolePresenter::shownChanged, &console, [this] {
            if (!consoleItem)
                consoleItem = windows.draw(console, stage);
        });
    }

    const Platform platform;
    Engine& engine;
    PictureLoader pictures{platform.http};
    InterfaceEngine qml{platform.texts};
    const std::unique_ptr<QQuickWindow> window = createWindow(qml);
    // MainWindow.qml must hold items with these two object names, since both results are
    // dereferenced at once.
    QQuickItem& stage = *window->findChild<QQuickItem*>("stage");
    QQuickItem& rootView = *window->findChild<QQuickItem*>("rootView");
    PointerWatch pointer{*window};
    // Names `windows`, which is built just after it: until then the context may carry the
    // reference but nothing may use it.
    const ViewContext context{platform, engine, windows, pictures};
    WindowStack windows{context, qml, stage, rootView, pointer};
    // Stands above `consoleItem`, so that the drawn item is destroyed before the presenter it
    // shows.
    DebugConsolePresenter console{context, *window};
    // Drawn when it is first shown: it is for technicians, and the first frame does not wait for it.
    std::unique_ptr<QQuickItem> consoleItem;
    ViewMain viewMain{context, rootView};
    AndroidAppUpdater appUpdater{context, platform.settings.updateUrl + "/updates/update_tq_sorvane_android.xml"};
};

tq_sorvane_mobile::tq_sorvane_mobile(const Platform& platform, Engine& engine) : engine_(engine) {
    RadioCore& core = engine.core();
    // Set before the interface is built, so that a screen reading them while it is being created
    // finds the final values.
    core.isAndroid = true;
    core.version = platform.runtime.version();
    core.restoreLangue();

    interface_ = std::make_unique<Interface>(platform, engine);
    engine.setPointer(&interface_->pointer);
}

tq_sorvane_mobile::~tq_sorvane_mobile() {
    // Runs before `interface_` is destroyed, so the engine, which outlives this object, lets go of
    // the pointer watcher while it still exists.
    engine_.setPointer(nullptr);
}

// `frameSwapped` may come from the render thread: the queued connection runs the call in the
// window's thread, and the single shot keeps later frames from starting the updater again.
void tq_sorvane_mobile::start() {
    engine_.core().startCore();
    // The update check's first request reads the system's certificates: the most of the work before the first frame,
    // which has nothing to show of it.
    QObject::connect(
        interface_->window.get(), &QQuickWindow::frameSwapped, interface_->window.get(),
        [this] { interface_->appUpdater.start(); },
        Qt::ConnectionType(Qt::SingleShotConnection | Qt::QueuedConnection));
}

void tq_sorvane_mobile::comeToFront() {
    constexpr LogChannel LOG{"Application"};
    LOG.info("Started again on this storage: the player comes to the front");
    QQuickWindow& window = *interface_->window;
    // Clears the minimized flag alone, so a full-screen window comes back full-screen.
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.requestActivate();
    engine_.core().resetInactivityTimer();
}

QQuickWindow& tq_sorvane_mobile::window() const {
    return *interface_->window;
}

WindowStack& tq_sorvane_mobile::windows() const {
    return interface_->windows;
}

ViewMain& tq_sorvane_mobile::viewMain() const {
    return interface_->viewMain;
}

} // namespace tessarune
