/*
 * Puts the log, secrets, stores and documents under one storage folder, and lets a test search the
 * console and clear the alerts.
 */
#include "support/TestPlatform.h"

namespace tessarune::test {

// The other members take their paths from `settings`, not from `given`, which has been moved from
// by then.
TestPlatform::TestPlatform(Clock& clock, Settings given)
    : settings(std::move(given)), clock(clock), console(clock, settings.storage + "/logs/tessarune.log"),
      secrets(settings.storage + "/secrets.key", nullptr), stores(settings.storage + "/stores", secrets) {
    console.setEchoEnabled(qEnvironmentVariableIsSet("TESSARUNE_TEST_LOG"));
    runtime.documents = settings.storage + "/Documents";
}

QStringList TestPlatform::logged(const QString& text) const {
    QStringList found;
    for (const ConsoleLine& line : console.lines()) {
        if (line.text.contains(text))
            found.append(line.text);
    }
    return found;
}

QStringList TestPlatform::takeAlerts() {
    QStringList taken;
    for (const Alert& alert : alerts.waiting()) {
        taken.append(alert.text);
        // `answer` names no alert, so it is called once for each one listed.
        alerts.answer(Alert::Cancel);
    }
    return taken;
}

} // namespace tessarune::test
