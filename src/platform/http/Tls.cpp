#include "platform/http/Tls.h"

#include "platform/console/LogChannel.h"

#include <QFile>

namespace tessarune {
namespace {

constexpr LogChannel LOG("TLS");

} // namespace

QSslConfiguration tlsConfiguration(const QString& caFile) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (caFile.isEmpty())
        return configuration;

    QFile file(caFile);
    const auto extra = file.open(QIODevice::ReadOnly) ? QSslCertificate::fromDevice(&file) : QList<QSslCertificate>();
    if (extra.isEmpty()) {
        LOG.error("No certificate can be read from " + caFile);
        return configuration;
    }
    // Naming any authority stops Qt from looking up the system's on demand, so they have to be named as well.
    static const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    configuration.setCaCertificates(system + extra);
    return configuration;
}

} // namespace tessarune
