#include "controllers/actions/Action.h"

#include "helpers/ServiceCaller.h"
#include "platform/Platform.h"
#include "platform/alerts/BusyCursor.h"

namespace tessarune {

void Action::call(const char* method, const ValueList& arguments, Accepted accepted, CallOptions options) {
    const std::shared_ptr<Wait> wait = beginWait();
    const auto answered = [&services = services_, wait, accepted = std::move(accepted), options](const Value& answer) {
        const bool alive = wait->end();
        if (options.busyCursor)
            services.platform.busyCursor.remove();
        const bool good = !options.checked || services.service.checkError(answer);
        if (alive && good && accepted)
            accepted(answer.toRecord());
        else if (alive && !good && options.refused)
            options.refused();
    };
    const auto lost = [wait, lost = options.lost] {
        if (wait->end() && lost)
            lost();
    };

    services_.service.callService(QString(RadioCore::AMFPHP_SERVICE) + '.' + method, arguments, answered, lost);
    // Only now, so that a call that could not start leaves no cursor behind.
    if (options.busyCursor)
        platform().busyCursor.show();
}

std::shared_ptr<Action::Wait> Action::beginWait() {
    return std::make_shared<Wait>(Wait{home_.lock(), core().pendingCommands.mark(command_)});
}

} // namespace tessarune
