#pragma once

#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/alerts/BusyCursor.h"
#include "platform/console/Console.h"
#include "platform/secrets/Secrets.h"
#include "platform/settings/Settings.h"
#include "platform/stores/Stores.h"
#include "platform/texts/Texts.h"
#include "support/FakeRuntime.h"

namespace tessarune::test {

/// The platform's local services for one run of the player on `settings.storage`. Building another one on the same
/// folder is a restart. Set TESSARUNE_TEST_LOG to see the console's lines.
struct TestPlatform {
    TestPlatform(Clock& clock, Settings settings);

    Platform with(HttpClient& http, SoundCard& audio) {
        return {settings, clock, console, alerts, busyCursor, texts, stores, runtime, http, audio};
    }

    /// The console's latest lines that contain `text`.
    QStringList logged(const QString& text = {}) const;
    /// Closes the waiting alerts and gives their texts, oldest first.
    QStringList takeAlerts();

    Settings settings;
    Clock& clock;
    Console console;
    Alerts alerts;
    BusyCursor busyCursor;
    Texts texts;
    Secrets secrets;
    Stores stores;
    FakeRuntime runtime;
};

} // namespace tessarune::test
