#pragma once

#include "controllers/actions/Action.h"
#include "platform/Living.h"

#include <map>

namespace tessarune {

/// Turns each command into one short-lived action, ahead of any other listener of that command.
class Controller : public Living<Controller> {
public:
    explicit Controller(const ActionServices& services);

    /// Listens for the command on that dispatcher. Registering again adds nothing; a name without an action is ignored.
    template <class Payload>
    void registerCommand(EventDispatcher& dispatcher, EventName<Payload> command) {
        attach(dispatcher, command.text);
    }
    template <class Payload>
    void unregisterCommand(EventDispatcher& dispatcher, EventName<Payload> command) {
        registrations_.erase({&dispatcher, command.text});
    }
    /// Registers on the core every command but those that their sender dispatches on itself.
    void registerCoreCommands();

    /// Starts an action that has no command.
    template <class A, class... Arguments>
    void start(const Arguments&... arguments) {
        Action::start<A>(services_, {}, arguments...);
    }

private:
    static constexpr int PRIORITY = 100;

    /// Pairs every command with its action, in `Routes.cpp`.
    void addRoutes();

    /// The action is built with the command's payload, if it has one.
    template <class A, class Payload>
    void route(EventName<Payload> command) {
        const auto startAction = [this, command]([[maybe_unused]] const Payload& datas, const Caller& caller) {
            if constexpr (std::is_same_v<Payload, NoPayload>)
                Action::start<A>(services_, {command.text, caller});
            else
                Action::start<A>(services_, {command.text, caller}, datas);
        };
        routes_[command.text] = [=](EventDispatcher& on) { return on.listen(command, startAction, PRIORITY); };
    }

    void attach(EventDispatcher& dispatcher, std::string_view command);

    ActionServices services_;
    std::map<std::string_view, std::function<Subscription(EventDispatcher&)>> routes_;
    std::map<std::pair<const EventDispatcher*, std::string_view>, Subscription> registrations_;
};

} // namespace tessarune
