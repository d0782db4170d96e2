#pragma once

#include "components/player/Boxplay.h"
#include "controllers/Engine.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "models/QueueItem.h"
#include "support/SimulatedClock.h"
#include "support/SimulatedSoundCard.h"
#include "support/TestPlatform.h"
#include "support/Testing.h"
#include "support/demo/DemoService.h"
#include "support/rig/EventRecorder.h"

namespace tessarune::test {

struct ShopOptions {
    /// A Monday. The demo shop's dated grid, groups and campaign are counted from this day.
    QString start = "2026-03-02 10:20:00";
    /// Of the player's random draws.
    quint64 seed = 1;
    SimulatedSoundCard::Mode sound = SimulatedSoundCard::Mode::Counting;
    /// The device has all its pictures already, so that a login has none to fetch and screens show local files at
    /// once. Fallback music is always fetched: six files, in the first three seconds after the login.
    bool picturesCached = true;
};

/// The whole player, without its screens, on a device of its own in front of the stand-in service. Only time and the
/// sound card are simulated.
///
///     Shop shop;
///     shop.service.refuse("delCCVol");
///     shop.logIn();
///     Recorded deleted(shop.core(), RadioEvents::CC_VOL_DELETED);
///     shop.core().volumeDel(shop.core().cc_vols->listItems.at(0));
///     shop.settle();
///     EXPECT_EQ(deleted.count(), 0);
class Shop {
public:
    /// An entry that the player has taken from a queue.
    struct Heard : QueueItem {
        QDateTime at;
    };

    /// Builds the player and leaves its core unstarted.
    explicit Shop(const ShopOptions& options = {});
    ~Shop();

    /// Starts the core, as the application does, unless it has started.
    void start();
    /// Starts, logs in and waits for the answers. No time passes, and no music starts before `showPlayer`.
    void logIn(const QString& login = demo::DemoShop::LOGIN, const QString& password = demo::DemoShop::PASSWORD);
    /// What the root view does once the player screen is there.
    void showPlayer() { core().isPlayerView = true; }
    /// Logs the demo shop in, shows the player and lets time pass until the first track plays.
    void playMusic();
    /// Gives the core two fallback tracks of 20 s, "A" and "B", on the device.
    void giveFallbackMusic();
    /// Ends the player and builds another on the same storage, with `settings` as they are now. Whatever was taken
    /// from the former one dangles.
    void restart();

    /// Waits for the answers that are on their way, without moving the time.
    void settle() { clock.settle(); }
    /// Lets time pass until that time ("14:30" or "14:30:15") next comes, and for the loop's tick of that second.
    void advanceTo(const QString& time);
    /// Lets time pass until the player has taken another entry, and gives it.
    Heard nextHeard(Milliseconds limit = 5min);
    /// Moves the pointer that standby watches.
    void movePointer();
    /// Touches the screen where the pointer already is.
    void tapWherePointerIs();

    /// The first argument of the latest call of that method; none when there has been no such call.
    Value lastRequest(const QString& method) const;
    /// Closes the waiting alerts and gives their texts, oldest first.
    QStringList takeAlerts() { return device().takeAlerts(); }
    /// The console's latest lines that contain `text`.
    QStringList logged(const QString& text = {}) const { return device().logged(text); }

    Engine& engine() const;
    RadioCore& core() const { return engine().core(); }
    Boxplay& player() const { return engine().player(); }
    /// The console, alerts, busy cursor, texts, stores and runtime of this run.
    TestPlatform& device() const;
    SimulatedSoundCard& card() const;
    const Platform& platform() const;

    SimulatedClock clock;
    DemoService service;
    Settings settings;
    /// Of all runs, oldest first.
    QList<Heard> heard;

private:
    struct Run;

    SimulatedSoundCard::Mode soundMode_;
    std::unique_ptr<Run> run_;
};

} // namespace tessarune::test
