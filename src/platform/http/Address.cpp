/*
 * Turns address texts into URLs and request targets without changing the escapes they already
 * hold, and answers simple questions about the results.
 */
#include "platform/http/Address.h"

#include <QRegularExpression>

namespace tessarune {

QUrl urlOfAddress(const QString& address) {
    // "50% off%20now" becomes "50%25 off%20now": only a "%" without two hex digits after it is
    // touched.
    static const QRegularExpression strayPercent("%(?![0-9A-Fa-f]{2})");
    return QUrl(QString(address).replace(strayPercent, "%25"));
}

QByteArray targetWithWideEscapes(const QString& address) {
    static const QRegularExpression wideEscape("%u[0-9A-Fa-f]{4}");
    static const QRegularExpression escapedTwice("%25(u[0-9A-Fa-f]{4})");
    if (!address.contains(wideEscape))
        return {};
    // urlOfAddress takes the "%" of "%u20AC" for a stray one and makes it "%25u20AC"; the
    // replacement below turns that back into "%u20AC".
    const QByteArray target =
        urlOfAddress(address).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    return QString::fromLatin1(target).replace(escapedTwice, "%\\1").toLatin1();
}

bool isWebUrl(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

bool isOnDomain(const QUrl& url, const QString& suffix) {
    return suffix.isEmpty() || url.host().endsWith(suffix, Qt::CaseInsensitive);
}

QString percentEncoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString withQuery(const QString& address, const QueryFields& fields) {
    QString text = address;
    // The text is searched again for each field, so only the first one added to a plain address
    // gets the "?".
    for (const auto& [name, value] : fields)
        text += (text.contains('?') ? '&' : '?') + percentEncoded(name) + '=' + percentEncoded(value);
    return text;
}

} // namespace tessarune
