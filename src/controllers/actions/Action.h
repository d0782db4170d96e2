#pragma once

#include "controllers/RadioCore.h"

namespace tessarune {

class Action;
class CCConfigOwner;
class ServiceCaller;
struct Platform;

/// What every action may use.
struct ActionServices {
    RadioCore& core;
    ServiceCaller& service;
    const Platform& platform;
    CCConfigOwner& configOwner;
};

/// What an action's constructor passes on to its base.
struct ActionContext {
    const ActionServices& services;
    SentCommand command;
    /// Where the action will be kept once it is built. Whatever it waits for holds this place, and nothing else does.
    std::weak_ptr<std::unique_ptr<Action>> home;
};

/// How a call departs from the common pattern.
struct CallOptions {
    bool busyCursor = true;
    /// Off, every answer counts as a success.
    bool checked = true;
    /// Runs after the alert of a refusal.
    std::function<void()> refused;
    /// Runs when no answer comes: a fault, an unreachable service, something that is not AMF.
    std::function<void()> lost;
};

/// One command on its way to the service. The constructor of an action states its call, what a good answer changes
/// and what it then announces; the busy cursor, the check of the answer and the action's lifetime are dealt with
/// here. A call that is refused or lost changes nothing and announces nothing.
class Action {
public:
    virtual ~Action() = default;
    Q_DISABLE_COPY_MOVE(Action)

    /// Builds an `A`, which lives for as long as it waits for something.
    template <class A, class... Arguments>
    static void start(const ActionServices& services, SentCommand command, const Arguments&... arguments) {
        const auto home = std::make_shared<std::unique_ptr<Action>>();
        *home = std::make_unique<A>(ActionContext{services, std::move(command), home}, arguments...);
    }

protected:
    using Accepted = std::function<void(const Record& answer)>;

    explicit Action(const ActionContext& context)
        : services_(context.services), command_(context.command), home_(context.home) {}

    /// Calls a method of the service. `accepted` may call again.
    void call(const char* method, const ValueList& arguments, Accepted accepted = {}, CallOptions options = {});

    /// Wraps the handler of anything else that the action waits for. Until it has run or is dropped, the action lives
    /// and its command is pending.
    template <class Handler>
    auto awaiting(Handler handler) {
        return [this, wait = beginWait(), handler = std::move(handler)](const auto&... arguments) {
            if (!wait->end())
                return;
            handler(arguments...);
            tellCallerIfEnded();
        };
    }

    /// To announce to the command's sender alone, pass `caller()`.
    template <class Payload>
    void announce(EventName<Payload> event, const std::type_identity_t<Payload>& datas, const Caller& caller = {}) {
        core().dispatch(event, datas, caller);
    }
    void announce(EventName<> event) { core().dispatch(event); }

    RadioCore& core() const { return services_.core; }
    CCConfig& account() const { return core().account(); }
    const Platform& platform() const { return services_.platform; }
    const ActionServices& services() const { return services_; }
    /// On whose behalf the command was sent.
    const Caller& caller() const { return command_.caller; }

private:
    struct Wait {
        std::shared_ptr<std::unique_ptr<Action>> home;
        PendingCommands::Mark mark;

        /// False when there is no action to go on with, its constructor having thrown after the wait began.
        bool end() {
            mark.reset();
            return *home != nullptr;
        }
    };

    std::shared_ptr<Wait> beginWait();
    void tellCallerIfEnded() const;

    const ActionServices& services_;
    SentCommand command_;
    std::weak_ptr<std::unique_ptr<Action>> home_;
};

} // namespace tessarune
