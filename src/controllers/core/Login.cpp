/*
 * Sends the login request, then sets the device up in two steps driven by the core's events.
 * tryLogin stores the credentials and dispatches the command that loads the configuration.
 * CONFIG_LOADED applies the volumes, initialises the remote control and asks for the player
 * configuration, whose result starts the pictures and the fallback music. start must come before
 * tryLogin, or nothing here reacts to those events.
 */
#include "controllers/core/Login.h"

#include "components/player/Boxplay.h"
#include "controllers/LocalStores.h"
#include "controllers/MQTTControl.h"
#include "controllers/RadioCore.h"
#include "controllers/SynchroMedias.h"
#include "controllers/SynchroSecours.h"
#include "events/Commands.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "platform/Platform.h"
#include "platform/runtime/Runtime.h"
#include "platform/stores/Stores.h"
#include "platform/texts/Texts.h"

#include <cmath>

namespace tessarune {

void Login::start() {
    reactions_ += core_.listen(RadioEvents::CONFIG_LOADED, this, &Login::setUpForAccount);
    reactions_ += core_.listen(RadioEvents::LOAD_ALL_PLAYER_CONFIG_RESULT, this, &Login::synchroniseDevice);
}

std::optional<Record> Login::localCredentials() {
    const Record stored = platform_.stores.open(LocalStores::CREDENTIALS).value("datas").toRecord();
    // Only "login" decides whether credentials exist; "pass" is copied without a check.
    if (!stored.contains("login")) {
        CORE_LOG.debug("no local credential");
        return std::nullopt;
    }
    CORE_LOG.debug("found local credential: " + stored["login"].toText());
    return Record{{"login", stored["login"]}, {"pass", stored["pass"]}};
}

void Login::saveLocalCredentials(const QString& login, const QString& pass) {
    Store& store = platform_.stores.open(LocalStores::CREDENTIALS);
    store.set("datas", store.sealed(Record{{"login", login}, {"pass", pass}}));
}

void Login::tryLogin(const QString& login, const QString& pass) {
    CORE_LOG.debug("tryLogin " + login);
    // While this is false, CoreHost::serviceUnreachable switches the fallback music on.
    core_.isUserLogged = false;
    // The language goes as two lower-case letters: a locale "fr_FR" is sent as "fr".
    const Record request{{"login", login},
                         {"pass", pass},
                         {"version", core_.version},
                         {"sv", core_.sv},
                         {"runtime_version", platform_.runtime.runtimeVersion()},
                         {"player_langue", platform_.texts.locale().left(2).toLower()},
                         {"os", platform_.runtime.osName()},
                         {"prg_id", core_.prg_id}};
    // Stored before the request is dispatched, not after a successful answer.
    saveLocalCredentials(login, pass);
    core_.dispatch(Commands::LOAD_CC_CONFIG, request, &core_);
}

void Login::setUpForAccount() {
    const CCConfig& account = core_.account();
    // An account that brings no access levels leaves the stored manager list as it is.
    if (!account.ar_niv_acces.isEmpty() &&
        LocalStores::refreshManagerList(platform_.stores, account.cli_niv_acces, account.ar_niv_acces))
        CORE_LOG.info("Updating GestionnaireListe");
    applyVolumes();
    remoteControl_.init(account.mqtt_en);
    core_.loadAllPlayerConfig();
}

void Login::synchroniseDevice() {
    pictures_.start();
    fallbackMusic_.start();
}

void Login::applyVolumes() {
    // A volume that the service left out must not silence the shop.
    const auto knownOr = [](double stored, double current) { return std::isfinite(stored) ? stored : current; };
    const CCConfig& account = core_.account();
    // The test is for a finite number, not for zero: a stored 0 is applied, while NaN or infinity
    // keeps the player's present volume.
    player_.setVolMp3s(knownOr(account.vol_mp3, player_.volMp3s()));
    player_.setVolPubs(knownOr(account.vol_pub, player_.volPubs()));
    player_.setVolMessages(knownOr(account.vol_msg, player_.volMessages()));
}

} // namespace tessarune
