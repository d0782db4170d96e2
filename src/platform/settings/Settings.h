#pragma once

#include <QString>
#include <QUrl>

namespace tessarune {

struct Endpoint {
    QString host;
    quint16 port = 0;

    bool isSet() const { return !host.isEmpty(); }
    bool operator==(const Endpoint&) const = default;
};

/// What differs from one installation to the next. A setting that was not given is empty.
struct Settings {
    /// The gateway, reached over HTTPS.
    Endpoint serviceHost;
    /// Base address of the web server, ending with "/".
    QString urlWeb;
    /// Host suffix that `playMedia` accepts; it begins with a point.
    QString mediaDomain;
    Endpoint brokerHost;
    /// Address of the update server, without a closing "/".
    QString updateUrl;
    /// Address of the remote-control application's server, without a closing "/".
    QString remoteUrl;
    /// "host" or "host:port" of the help pages.
    QString helpHost;
    QString supportEmail;
    QString supportPhone;
    /// One more trusted certificate authority, a PEM file.
    QString caFile;
    /// The application's storage folder, an absolute path.
    QString storage;
    /// Play in real time to nowhere.
    bool nullAudio = false;
    QString hashKey;
    QString uploadCode;
    QString consoleCode;
    QString resetKey;
};

} // namespace tessarune
