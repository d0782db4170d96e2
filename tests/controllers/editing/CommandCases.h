#pragma once

#include "support/rig/Shop.h"

namespace tessarune::test {

/// One command, as its sender sends it for the demo shop, with all that must come of it.
struct CommandCase {
    std::string_view command;
    const char* method;
    /// Sends the command, and gives the arguments that must reach the service.
    std::function<ValueList(Shop& shop, RadioCore& core)> send;
    /// What an accepted answer changes, in the words of `changesBetween`.
    QStringList changes;
    /// What it announces: the event's name, then the id of its record if it carries one, then "for its caller".
    QStringList events;
};

/// The window on whose behalf the cases send those commands that answer to their caller.
const QObject* askingWindow();

QList<CommandCase> accountCases();
QList<CommandCase> editingCases();

} // namespace tessarune::test
