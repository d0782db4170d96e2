/*
 * Answers the player's questions about its system through Qt and carries out its requests there.
 * Start at login keeps no flag in memory: the presence of the autostart file is the answer, so a
 * failed write shows as not enabled. When an instance was given, a relaunch first stops it
 * answering and then starts a detached copy. That does not end this process: exit has to be called
 * as well before the copy can take the storage.
 */
#include "platform/runtime/SystemRuntime.h"

#include "platform/console/LogChannel.h"
#include "platform/runtime/PlayerInstance.h"
#include "platform/stores/PrivateFile.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

namespace tessarune {
namespace {

constexpr LogChannel LOG{"Runtime"};

QString autostartEntry() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/tessarune.desktop";
}

/// One argument of a desktop entry's Exec line: quoted as an argument, then escaped as a value of the file.
QString execArgument(QString argument) {
    // Quoting for the command line comes first and the file's own escaping second: a dollar sign
    // gets one backslash here and two after the next line, and a single backslash ends as four.
    argument.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)");
    // Line breaks are replaced after the doubling, or the backslash that stands for them would be
    // doubled too. A lone percent sign would begin a field code.
    argument.replace('\\', R"(\\)").replace('\n', R"(\n)").replace('%', "%%");
    return '"' + argument + '"';
}

} // namespace

QString SystemRuntime::version() const {
    return QCoreApplication::applicationVersion();
}

QString SystemRuntime::runtimeVersion() const {
    return qVersion();
}

QString SystemRuntime::osName() const {
    if (QSysInfo::kernelType() == "linux")
        return "Linux " + QSysInfo::kernelVersion();
    return QSysInfo::prettyProductName();
}

QString SystemRuntime::documentsFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void SystemRuntime::exit() {
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool SystemRuntime::relaunch(const QStringList& arguments) {
    // The new process finds the storage held and nobody answering, and so waits for this one to end.
    if (instance_)
        instance_->stopAnswering();
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    // The further arguments come last, because readLaunch takes the last value of an option that
    // is given twice.
    process.setArguments(arguments_ + arguments);
    qint64 id = 0;
    if (process.startDetached(&id)) {
        LOG.info(QString("Started again as process %1").arg(id));
        return true;
    }
    LOG.error("Cannot start " + process.program() + " again: " + process.errorString());
    // With no successor, later starts must be answered again, or they would wait for a process
    // that is not ending.
    if (instance_)
        instance_->resumeAnswering();
    return false;
}

void SystemRuntime::minimise() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // Adding to the states, so that a full-screen window comes back full screen.
        if (window->isVisible())
            window->setWindowStates(window->windowStates() | Qt::WindowMinimized);
    }
}

bool SystemRuntime::openAddress(const QString& address) {
    return QDesktopServices::openUrl(QUrl(address));
}

bool SystemRuntime::supportsStartAtLogin() const {
    // Android reports a Linux kernel as well, so the product type has to rule it out.
    return QSysInfo::kernelType() == "linux" && QSysInfo::productType() != "android";
}

bool SystemRuntime::startsAtLogin() const {
    return supportsStartAtLogin() && QFile::exists(autostartEntry());
}

void SystemRuntime::setStartAtLogin(bool enabled) {
    if (!supportsStartAtLogin())
        return;
    if (!enabled) {
        QFile::remove(autostartEntry());
        return;
    }
    QStringList command{execArgument(QCoreApplication::applicationFilePath())};
    for (const QString& argument : settingsArguments_)
        command.append(execArgument(argument));
    const QString entry =
        "[Desktop Entry]\nType=Application\nName=Tessarune\nIcon=tessarune\nExec=" + command.join(' ');
    if (const QString error = writePrivateFile(autostartEntry(), entry.toUtf8() + '\n'); !error.isEmpty())
        LOG.warn("Cannot write " + autostartEntry() + ": " + error);
}

} // namespace tessarune
