#pragma once

#include <memory>

class QQuickWindow;

namespace tessarune {

class Engine;
class ViewMain;
class WindowStack;
struct Platform;

/// The application: it puts the screens on an engine and starts it. Its owner shows the window.
class tq_sorvane_mobile {
public:
    /// Builds the window with the login screen in it. `engine` has not been started, and outlives the application.
    tq_sorvane_mobile(const Platform& platform, Engine& engine);
    ~tq_sorvane_mobile();

    /// Once the window shows: starts the core, and looks for an update after the first frame.
    void start();
    /// Shows the window over the others, and out of standby: the shop started the player again, looking for it.
    void comeToFront();

    QQuickWindow& window() const;
    WindowStack& windows() const;
    ViewMain& viewMain() const;

private:
    struct Interface;

    Engine& engine_;
    std::unique_ptr<Interface> interface_;
};

} // namespace tessarune
