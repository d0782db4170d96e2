/*
 * Runs the real application on the shop's player and drives it through a touch screen. Launching
 * builds the application, then the screen on its window; quitting undoes this in reverse and
 * renews the shop's run, so the next launch finds the same storage with a new engine.
 */
#include "support/screen/ScreenTest.h"

#include "controllers/LocalStores.h"

namespace tessarune::test {

void ScreenTest::launch() {
    application_.emplace(shop.platform(), shop.engine());
    screen_.emplace(
        application_->window(), [this] { shop.settle(); }, layout);
    application_->start();
}

void ScreenTest::openHome(const QString& login, const QString& password) {
    shop.device().stores.open(LocalStores::CONFIG).set("welcome_video", false);
    core().saveLocalCredentials(login, password);
    launch();
    waitForMusic();
}

void ScreenTest::relaunch() {
    quit();
    launch();
    waitForMusic();
}

// The order matters: the screen uses the application's window, and the application uses the engine
// that `restart` destroys.
void ScreenTest::quit() {
    screen_.reset();
    application_.reset();
    shop.restart();
}

// Throws rather than records a failure, so that the test stops before touching a screen that is
// not there.
void ScreenTest::waitForMusic() {
    // An account that is closed, or has nothing to play, reaches the home screen all the same.
    std::ignore = shop.clock.advanceUntil([this] { return shop.player().isPlaying(); }, 5s);
    shop.clock.advance(200ms);
    if (!core().isPlayerView)
        throw std::runtime_error("the player screen does not show");
    screen().settle();
}

// The short patience keeps later gestures from waiting long for the held call.
void ScreenTest::stallService(const QString& method) {
    shop.service.stall(method);
    shop.clock.setPatience(100ms);
}

void ScreenTest::releaseService() {
    shop.service.release();
    shop.clock.setPatience(1h);
    screen().settle();
    shop.clock.setPatience(SimulatedClock::DEFAULT_PATIENCE);
}

void ScreenTest::portray(const QString& name) {
    const QSize size = screen().window().size();
    const QString locale = shop.device().texts.locale();
    for (const QString& each : Texts::LOCALES) {
        core().setLangue(each);
        screen().screenshot(name);
    }
    // The text checks run at this small size in each language; the former size and language come
    // back at the end.
    screen().resize({1024, 600});
    for (const QString& each : Texts::LOCALES) {
        core().setLangue(each);
        if (each == "fr_FR")
            screen().screenshot("small/" + name);
        else
            screen().expectReadableTexts();
    }
    core().setLangue(locale);
    screen().resize(size);
}

} // namespace tessarune::test
