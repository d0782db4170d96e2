#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

namespace tessarune {

/// The URL of an address given as text. Its valid escapes keep their bytes, "%E9" too, whatever else it holds; a "%"
/// that starts no escape, spaces and accents are encoded. Use it in place of `QUrl(text)`, which answers one stray
/// "%" by encoding all the others again.
QUrl urlOfAddress(const QString& address);

/// Path and query as they must stand in the request line, when the address holds an escape such as "%u20AC", which no
/// `QUrl` can carry; empty for any other address.
QByteArray targetWithWideEscapes(const QString& address);

/// Whether it is an http or https address with a host.
bool isWebUrl(const QUrl& url);

/// Whether the URL's host name ends with `suffix`, whatever its case; any does when `suffix` is empty.
bool isOnDomain(const QUrl& url, const QString& suffix);

/// The text's UTF-8 with everything but letters, digits and "-._~" escaped: safe as one path segment or query value.
QString percentEncoded(const QString& text);

using QueryFields = QList<std::pair<QString, QString>>;

/// The address followed by "?name=value&name=value", in the order given, all percent-encoded.
QString withQuery(const QString& address, const QueryFields& fields);

} // namespace tessarune
