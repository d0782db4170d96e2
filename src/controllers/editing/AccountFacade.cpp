// The core's editing facade: the account and the device.

#include "controllers/RadioCore.h"

#include "components/player/Boxplay.h"
#include "controllers/core/Collaborators.h"
#include "events/Commands.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/runtime/Runtime.h"

namespace tessarune {
namespace {

/// Whether the player starts itself again after a restart on the system of this name. Elsewhere nothing would.
bool relaunchesOn(const QString& osName) {
    return osName.contains(u"WINDOWS", Qt::CaseInsensitive) || osName.contains(u"LINUX", Qt::CaseInsensitive);
}

} // namespace

void RadioCore::saveAccount(const QObject* caller) {
    CORE_LOG.debug("saveAccount");
    dispatch(Commands::SAVE_CC_CONFIG_ACCOUNT, {}, caller);
}

void RadioCore::saveConfigVolumes() {
    if (!cconfig) // fallback music may play, and be turned up or down, before any login
        return;
    const Boxplay& player = work_->context.player;
    cconfig->vol_mp3 = player.volMp3s();
    cconfig->vol_msg = player.volMessages();
    cconfig->vol_pub = player.volPubs();
    dispatch(Commands::UPDATE_CC_CONFIG_VOLS);
}

void RadioCore::adminParamsSave(const QObject* caller) {
    adminParams->serialise();
    dispatch(Commands::ADMIN_PARAMS_SAVE, {}, caller);
}

void RadioCore::toolAccountCopy(const Record& request, const QObject* caller) {
    dispatch(Commands::TOOL_ACCOUNT_COPY, request, caller);
}

void RadioCore::toolCheckLogin(const QString& login, const QString& pass, const QObject* caller) {
    dispatch(Commands::TOOL_CHECK_LOGIN, {{"login", login}, {"pass", pass}}, caller);
}

void RadioCore::getInfoEmailAbo(const QString& email, const QObject* caller) {
    const std::optional<Record> stored = getLocalCredentials();
    dispatch(Commands::GET_INFOS_FROM_EMAIL_ABO, {{"email", email}, {"credentials", stored ? Value(*stored) : Value()}},
             caller);
}

void RadioCore::sendCredentialForRadio(const Record& request, const QObject* caller) {
    dispatch(Commands::SEND_CREDENTIALS_FOR_RADIO, request, caller);
}

QString RadioCore::airGetRuntimeVersion() const {
    return work_->context.platform.runtime.runtimeVersion();
}

void RadioCore::airApplicationReboot() {
    const Platform& platform = work_->context.platform;
    // Started before this run ends, so that a failure can still be told: the shop would otherwise be left silent.
    if (relaunchesOn(platform.runtime.osName()) &&
        !platform.runtime.relaunch(prg_id.isEmpty() ? QStringList() : QStringList(prg_id))) {
        platform.alerts.show(qtTrId("params_restart_failed"));
        return;
    }
    platform.runtime.exit();
}

bool RadioCore::airCanPCStartAtLogin() const {
    return work_->context.platform.runtime.supportsStartAtLogin();
}

bool RadioCore::airGetStartAtLogin() const {
    return airCanPCStartAtLogin() && work_->context.platform.runtime.startsAtLogin();
}

void RadioCore::airSetStartAtLogin(bool on) {
    if (airCanPCStartAtLogin())
        work_->context.platform.runtime.setStartAtLogin(on);
}

} // namespace tessarune
