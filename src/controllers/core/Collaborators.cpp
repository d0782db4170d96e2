#include "controllers/core/Collaborators.h"

#include "controllers/BDD.h"
#include "controllers/Controller.h"
#include "controllers/SynchroMedias.h"
#include "events/RadioEvents.h"
#include "helpers/ServiceCaller.h"
#include "helpers/Tools.h"
#include "platform/Platform.h"
#include "platform/settings/Settings.h"

#include <QUrl>

namespace tessarune {
namespace {

QString gatewayAddress(const Endpoint& service) {
    constexpr int HTTPS_PORT = 443;
    QUrl url;
    url.setScheme("https");
    url.setHost(service.host);
    if (service.port != 0 && service.port != HTTPS_PORT)
        url.setPort(service.port);
    url.setPath("/amfphpv2/gateway.php");
    return url.toString();
}

} // namespace

void Collaborators::start() {
    RadioCore& core = context.core;
    context.controller.registerCoreCommands();
    playlists.start();
    login.start();
    context.pictures.ensureFolder();
    context.service.setGatewayURL(gatewayAddress(context.platform.settings.serviceHost));
    context.mediaLog.init();
    loop.start();

    CORE_LOG.debug(QString("coreStarted V%1 sv: %2 at %3")
                       .arg(core.version, core.sv, Tools::date2StringHour(context.platform.clock.now())));
    core.isCoreStarted = true;
    core.dispatch(RadioEvents::CORE_STARTED);
}

} // namespace tessarune
