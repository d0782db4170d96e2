#include "controllers/Engine.h"

#include "components/player/Boxplay.h"
#include "controllers/BDD.h"
#include "controllers/Controller.h"
#include "controllers/MQTTControl.h"
#include "controllers/RadioCore.h"
#include "controllers/SynchroMedias.h"
#include "controllers/SynchroSecours.h"
#include "controllers/core/Collaborators.h"
#include "controllers/core/CoreHost.h"
#include "events/Commands.h"
#include "helpers/ServiceCaller.h"
#include "platform/Platform.h"
#include "platform/settings/Settings.h"

namespace tessarune {

struct Engine::Parts {
    explicit Parts(const Platform& services) : platform(services) {
        core.delegateTo(collaborators);
        host.delegateTo(collaborators);
        controller.registerCommand(player, Commands::CHECK_GATEWAY);
    }

    const Platform platform;
    RadioCore core{platform.settings.urlWeb};
    CoreHost host{core};
    BDD mediaLog{platform.settings.storage, platform.alerts, platform.clock};
    ServiceCaller service{platform, host};
    Controller controller{{core, service, platform, host}};
    Boxplay player{platform.clock, platform.audio, platform.alerts, core, host};
    DownloadQueue downloads{platform.http, platform.clock};
    SynchroMedias pictures{platform, core, downloads};
    SynchroSecours fallbackMusic{platform, core, controller, downloads};
    MQTTControl remoteControl{platform, core, player};
    Collaborators collaborators{
        {core, platform, player, controller, service, mediaLog, pictures, fallbackMusic, remoteControl}};
};

Engine::Engine(const Platform& platform) : parts_(std::make_unique<Parts>(platform)) {}

Engine::~Engine() = default;

RadioCore& Engine::core() const {
    return parts_->core;
}

Boxplay& Engine::player() const {
    return parts_->player;
}

Controller& Engine::controller() const {
    return parts_->controller;
}

ServiceCaller& Engine::service() const {
    return parts_->service;
}

SynchroMedias& Engine::pictures() const {
    return parts_->pictures;
}

SynchroSecours& Engine::fallbackMusic() const {
    return parts_->fallbackMusic;
}

MQTTControl& Engine::remoteControl() const {
    return parts_->remoteControl;
}

void Engine::setPointer(const PointerSource* pointer) {
    parts_->collaborators.standby.setPointer(pointer);
}

} // namespace tessarune
