/*
 * Carries out the calls of the actions. Each call begins a wait, which keeps the action alive and
 * its command pending until the service answers or the call is lost. The wait is ended before a
 * handler runs, and the caller is told afterwards if nothing else is pending for it.
 */
#include "controllers/actions/Action.h"

#include "helpers/ServiceCaller.h"
#include "platform/Platform.h"
#include "platform/alerts/BusyCursor.h"

namespace tessarune {

void Action::call(const char* method, const ValueList& arguments, Accepted accepted, CallOptions options) {
    const std::shared_ptr<Wait> wait = beginWait();
    const auto answered = [this, &services = services_, wait, accepted = std::move(accepted),
                           options](const Value& answer) {
        // Ended whatever the answer is. The cursor and the check of the answer are dealt with even
        // if the action no longer exists; its handlers are not.
        const bool alive = wait->end();
        if (options.busyCursor)
            services.platform.busyCursor.remove();
        const bool good = !options.checked || services.service.checkError(answer);
        if (!alive)
            return;
        if (good && accepted)
            accepted(answer.toRecord());
        else if (!good && options.refused)
            options.refused();
        // Comes after the handler, which may have called again: the command is then pending once
        // more, and the caller is not told too early.
        tellCallerIfEnded();
    };
    const auto lost = [this, wait, lost = options.lost] {
        if (!wait->end())
            return;
        if (lost)
            lost();
        tellCallerIfEnded();
    };

    services_.service.callService(QString(RadioCore::AMFPHP_SERVICE) + '.' + method, arguments, answered, lost);
    // Only now, so that a call that could not start leaves no cursor behind.
    if (options.busyCursor)
        platform().busyCursor.show();
}

std::shared_ptr<Action::Wait> Action::beginWait() {
    return std::make_shared<Wait>(Wait{home_.lock(), core().pendingCommands.mark(command_)});
}

void Action::tellCallerIfEnded() const {
    if (caller() && !core().isPending(caller()))
        emit core().commandsEnded(caller());
}

} // namespace tessarune
