#include "demo/net/Broker.h"

#include "demo/DemoShop.h"
#include "demo/Files.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace tessarune::demo {
namespace {

constexpr int START_LIMIT_MS = 30'000;
constexpr int POLL_MS = 3;

// Started by root, Mosquitto would change to its own user, who cannot read the key and whose process would outlive
// ours. Started by anyone else, it ignores the "user" line.
constexpr char CONFIGURATION[] = R"(user root
listener %1 %2
certfile %3
keyfile %4
password_file %5
allow_anonymous false
set_tcp_nodelay true
log_dest stderr
log_type all
)";

/// Debian keeps Mosquitto in a folder that only root has in its path.
QString mosquitto() {
    const QString found = QStandardPaths::findExecutable("mosquitto");
    return found.isEmpty() ? "/usr/sbin/mosquitto" : found;
}

} // namespace

Broker::Broker(const Certificate& certificate, quint16 port) : port_(port) {
    writePasswords();
    const QString configuration = QString(CONFIGURATION)
                                      .arg(QString::number(port_.number()), LOOPBACK, certificate.certificateFile,
                                           certificate.keyFile, folder_.filePath("passwords"));
    writeFile(folder_.filePath("mosquitto.conf"), configuration.toUtf8());
    start();
}

Broker::~Broker() {
    stop();
}

void Broker::writePasswords() const {
    const QString file = folder_.filePath("passwords");
    writeFile(file, QByteArray(DemoShop::MQTT_LOGIN) + ':' + DemoShop::MQTT_PASSWORD + '\n');
    if (QProcess::execute("mosquitto_passwd", {"-U", file}) != 0)
        throw std::runtime_error("mosquitto_passwd failed: is Mosquitto installed?");
}

void Broker::start() {
    if (process_)
        return;
    process_ = std::make_unique<QProcess>();
    process_->setStandardErrorFile(folder_.filePath("log"));
    process_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_->start(mosquitto(), {"-c", folder_.filePath("mosquitto.conf")});

    const QDeadlineTimer deadline(START_LIMIT_MS);
    while (!log().contains(" running\n")) {
        process_->waitForFinished(POLL_MS);
        if (process_->state() == QProcess::NotRunning || deadline.hasExpired()) {
            stop();
            throw std::runtime_error("Mosquitto did not start: " + log().toStdString());
        }
    }
}

void Broker::stop() {
    if (!process_)
        return;
    process_->kill();
    process_->waitForFinished();
    process_.reset();
}

QString Broker::log() const {
    return QString::fromUtf8(readFile(folder_.filePath("log")));
}

} // namespace tessarune::demo
