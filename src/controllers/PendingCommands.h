#pragma once

#include "events/EventDispatcher.h"

#include <memory>
#include <vector>

namespace tessarune {

/// A command as it was sent: its name, and on whose behalf.
struct SentCommand {
    std::string_view name;
    Caller caller;
};

/// The commands that still wait for the service, so that a window can ignore a second tap.
class PendingCommands {
public:
    using Mark = std::shared_ptr<const SentCommand>;

    /// The command is pending for as long as the mark is held.
    [[nodiscard]] Mark mark(SentCommand command);

    /// An empty name stands for any command, a null caller for any caller.
    bool contains(std::string_view name, const QObject* caller) const;

private:
    std::vector<std::weak_ptr<const SentCommand>> marks_;
};

} // namespace tessarune
