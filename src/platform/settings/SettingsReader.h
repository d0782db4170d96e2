#pragma once

#include "platform/settings/Settings.h"

#include <QProcessEnvironment>
#include <QStringList>

namespace tessarune {

/// What the options and the `TESSARUNE_…` variables ask of this start.
struct Launch {
    enum class Request { Run, Help, Version, Refuse };

    Request request = Request::Run;
    Settings settings;
    /// The one line that says why the start is refused.
    QString error;
    /// Options that give another start the same settings, less the keys and codes: a command line is public.
    QStringList settingsArguments;
    /// This start's arguments as given, without the program's name.
    QStringList arguments;
};

/// An option wins over its variable, and an empty value counts as not given. `arguments` is without the program's name.
Launch readLaunch(const QStringList& arguments, const QProcessEnvironment& environment);

/// The text of `--help`.
QString launchHelp();

} // namespace tessarune
