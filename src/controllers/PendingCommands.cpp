#include "controllers/PendingCommands.h"

#include <algorithm>

namespace tessarune {

PendingCommands::Mark PendingCommands::mark(SentCommand command) {
    std::erase_if(marks_, [](const auto& held) { return held.expired(); });
    auto mark = std::make_shared<const SentCommand>(std::move(command));
    marks_.push_back(mark);
    return mark;
}

bool PendingCommands::contains(std::string_view name, const QObject* caller) const {
    return std::ranges::any_of(marks_, [&](const auto& held) {
        const Mark command = held.lock();
        return command && (name.empty() || command->name == name) && (!caller || command->caller == caller);
    });
}

} // namespace tessarune
