#pragma once

#include <QString>

namespace tessarune::demo {

/// A self-signed certificate and its key, as PEM files. A client trusts it by taking `certificateFile` as an authority.
struct Certificate {
    QString certificateFile;
    QString keyFile;

    /// The certificate kept in `folder`, made on first use. `names` are the hosts that it vouches for, in the form of
    /// OpenSSL's subjectAltName. Throws `std::runtime_error` when it cannot be made.
    static Certificate inFolder(const QString& folder, const QByteArray& names = "DNS:localhost,IP:127.0.0.1");
};

} // namespace tessarune::demo
