#include "controllers/Controller.h"

#include "events/Commands.h"

namespace tessarune {

Controller::Controller(const ActionServices& services) : services_(services) {
    addRoutes();
}

void Controller::registerCoreCommands() {
    for (const auto& [command, route] : routes_) {
        if (command != Commands::CHECK_GATEWAY.text && command != Commands::LIST_GENRES_FOR_STYLE.text)
            attach(services_.core, command);
    }
}

void Controller::attach(EventDispatcher& dispatcher, std::string_view command) {
    // Replaced rather than kept: the one held may be of a dispatcher that has gone, and left its address to this one.
    if (const auto route = routes_.find(command); route != routes_.end())
        registrations_.insert_or_assign({&dispatcher, command}, route->second(dispatcher));
}

} // namespace tessarune
