/*
 * Builds the device's services and hands them out together as one Platform of references. Services
 * keeps them as members whose declaration order is the building order, since later ones take
 * earlier ones as arguments; destruction runs in reverse.
 */
#include "platform/SystemPlatform.h"

#include "platform/alerts/Alerts.h"
#include "platform/alerts/BusyCursor.h"
#include "platform/audio/SystemSoundCard.h"
#include "platform/clock/SystemClock.h"
#include "platform/console/Console.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/SystemRuntime.h"
#include "platform/secrets/Keyring.h"
#include "platform/secrets/Secrets.h"
#include "platform/stores/Stores.h"
#include "platform/texts/Texts.h"

namespace tessarune {

/// In the order of building.
struct SystemPlatform::Services {
    Services(const Launch& launch, PlayerInstance* instance)
        : runtime(launch.settingsArguments, launch.arguments, instance), settings(launch.settings) {}

    SystemRuntime runtime;
    // Stands before the members below that take their paths and options from it.
    const Settings settings;
    SystemClock clock;
    Console console{clock, settings.storage + "/logs/tessarune.log"};
    Alerts alerts;
    BusyCursor busyCursor;
    Texts texts;
    SystemKeyring keyring{settings.storage};
    // Receives a pointer to the keyring, which therefore has to be declared earlier.
    Secrets secrets{settings.storage + "/secrets.key", &keyring};
    Stores stores{settings.storage + "/stores", secrets};
    HttpClient http{clock, settings.caFile};
    SystemSoundCard audio{clock, http,
                          settings.nullAudio ? SystemSoundCard::Output::Null : SystemSoundCard::Output::Device};
    // Comes last, once everything it refers to has been built.
    const Platform all{settings, clock, console, alerts, busyCursor, texts, stores, runtime, http, audio};
};

SystemPlatform::SystemPlatform(const Launch& launch, PlayerInstance* instance)
    : services_(std::make_unique<Services>(launch, instance)) {}

// Defined here because unique_ptr needs the complete Services type to delete it.
SystemPlatform::~SystemPlatform() = default;

// The reference is valid only as long as this SystemPlatform exists.
const Platform& SystemPlatform::services() const {
    return services_->all;
}

} // namespace tessarune
