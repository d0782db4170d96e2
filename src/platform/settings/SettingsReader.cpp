/*
 * Turns the command line and the environment into a launch: settings to run with, a request for
 * help or the version, or a refusal with its reason. One table, definitions, drives it. readLaunch
 * registers an option for each entry, takes the text from the option or else from the variable,
 * and hands it to the entry's reader, which stores the value and tells whether it is well formed.
 * The first malformed setting ends the reading. Defaults come last, since several are derived from
 * the service's host. launchHelp prints the same table.
 */
#include "platform/settings/SettingsReader.h"

#include "platform/settings/ResetKey.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <functional>
#include <vector>

namespace tessarune {
namespace {

constexpr quint16 HTTPS_PORT = 443;
constexpr quint16 BROKER_PORT = 9781;

/// Stores a setting's text; false when it is malformed.
using Reader = std::function<bool(const QString& text, Settings& settings)>;

struct Definition {
    // A Path is made absolute before it is read; a Secret is left out of the text of refusals and
    // out of settingsArguments.
    enum Kind { Plain, Path, Secret };

    QString name;
    QString form;
    QString meaning;
    Reader read;
    Kind kind = Plain;

    // SERVICE_HOST is thus set by TESSARUNE_SERVICE_HOST or by --service-host.
    QString variable() const { return "TESSARUNE_" + name; }
    QString option() const { return name.toLower().replace('_', '-'); }
};

// An empty host in the result means that the text is malformed. Without a port in the text, port()
// gives -1, so the test for 0 refuses just a port written as 0, and the default is put in below:
// with 443, example.com gets port 443 while example.com:8443 keeps its own. An @ is refused
// because the user part before it would be dropped silently.
Endpoint endpointOf(const QString& text, quint16 defaultPort) {
    QUrl url;
    url.setAuthority(text, QUrl::StrictMode);
    if (!url.isValid() || text.contains('@') || url.port() == 0)
        return {};
    return {url.host(), static_cast<quint16>(url.port(defaultPort))};
}

// Port 443 is left out, as https implies it: example.com with 443 stays example.com, and with 8443
// it becomes example.com:8443.
QString authorityOf(const Endpoint& endpoint) {
    QUrl url;
    url.setHost(endpoint.host);
    url.setPort(endpoint.port == HTTPS_PORT ? -1 : endpoint.port);
    return url.authority();
}

// A query or a fragment is refused because a path added after it would become part of it.
bool isWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty() &&
           !url.hasQuery() && !url.hasFragment();
}

// The field is written before it is judged. On false, readLaunch returns a new Launch, so the
// malformed value goes no further.
Reader endpoint(Endpoint Settings::*field, quint16 defaultPort) {
    return [=](const QString& text, Settings& settings) {
        return (settings.*field = endpointOf(text, defaultPort)).isSet();
    };
}

Reader checked(QString Settings::*field, std::function<bool(const QString&)> isWellFormed) {
    return [=](const QString& text, Settings& settings) { return isWellFormed(settings.*field = text); };
}

Reader matching(QString Settings::*field, const QString& pattern) {
    // Anchoring makes the pattern cover the whole text: "abcde" is refused as a console code
    // although its first four letters would match.
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
    return checked(field, [whole](const QString& text) { return whole.match(text).hasMatch(); });
}

// One closing slash is taken off before the check, so an address is stored alike whether it was
// given with the slash or without.
Reader server(QString Settings::*field) {
    return [=](const QString& text, Settings& settings) {
        return isWebAddress(settings.*field = text.endsWith('/') ? text.chopped(1) : text);
    };
}

/// `QSslCertificate` would load the TLS backend, which cannot start before the application object exists and says so
/// on the console. So the file is only read as PEM: a block of base64 that holds a DER sequence.
bool holdsCertificate(const QString& path) {
    static const QRegularExpression block(R"(-----BEGIN CERTIFICATE-----([A-Za-z0-9+/=\s]+)-----END CERTIFICATE-----)");
    // Bounds the memory used when the path names something huge; a certificate that ends beyond
    // the first mebibyte is not found.
    constexpr qint64 LARGEST_FILE = 1 << 20;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QRegularExpressionMatch pem = block.match(QString::fromLatin1(file.read(LARGEST_FILE)));
    // The strict decoder refuses white space, so the line breaks of the PEM block have to go
    // first. Without a match the captured text is empty, and hasMatch gives the answer below.
    const auto der = QByteArray::fromBase64Encoding(pem.captured(1).simplified().remove(' ').toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    constexpr char SEQUENCE = 0x30;
    return pem.hasMatch() && der && der.decoded.startsWith(SEQUENCE);
}

// The order of the entries is the order of the help text and of the checks, so it decides which of
// several mistakes is reported. The form must read well after "must be", as a refusal puts it
// there.
std::vector<Definition> definitions() {
    return {
        {"SERVICE_HOST", "host[:port]", "The service's gateway, reached over HTTPS. Required.",
         endpoint(&Settings::serviceHost, HTTPS_PORT)},
        {"URL_WEB", "an http(s) address ending with /", "The web server. Default: the service's host.",
         checked(&Settings::urlWeb, [](const QString& text) { return isWebAddress(text) && text.endsWith('/'); })},
        // Without its point, "example.com" would let "evilexample.com" in as well.
        {"MEDIA_DOMAIN", "the end of a host name, from a point (.example.com)",
         "The hosts whose media may be played on command. Default: none.",
         matching(&Settings::mediaDomain, R"((\.[\w-]+)+)")},
        {"BROKER_HOST", "host[:port]", "The MQTT broker. Default: the service's host; port 9781.",
         endpoint(&Settings::brokerHost, BROKER_PORT)},
        {"UPDATE_URL", "an http(s) address", "The update server. Default: the service's host.",
         server(&Settings::updateUrl)},
        {"REMOTE_URL", "an http(s) address", "The remote-control application's server. Default: the web server.",
         server(&Settings::remoteUrl)},
        {"HELP_HOST", "host[:port]", "The help pages. Default: the service's host.",
         checked(&Settings::helpHost, [](const QString& text) { return endpointOf(text, HTTPS_PORT).isSet(); })},
        {"SUPPORT_EMAIL", "an e-mail address", "Contact shown on the fallback notice.",
         matching(&Settings::supportEmail, R"([^@\s]+@[^@\s]+)")},
        {"SUPPORT_PHONE", "a telephone number", "Contact shown on the fallback notice.",
         matching(&Settings::supportPhone, R"(\+?[\d ().-]*\d)")},
        {"CA_FILE", "a readable PEM certificate file", "One more trusted certificate authority.",
         checked(&Settings::caFile, holdsCertificate), Definition::Path},
        {"STORAGE", "a folder", "Where the player keeps its files. Default: the user's data folder.",
         checked(&Settings::storage, [](const QString& path) { return !QFileInfo(path).isFile(); }), Definition::Path},
        {"AUDIO_OUT", "null or default", "null plays in real time to nowhere.",
         [](const QString& text, Settings& settings) {
             // "default" stores false, the same as leaving the setting out, but as an option it
             // also overrides a variable that says "null".
             settings.nullAudio = text == "null";
             return settings.nullAudio || text == "default";
         }},
        {"HASH_KEY", "a text", "Key of the request hash of the web server's scripts.",
         matching(&Settings::hashKey, ".+"), Definition::Secret},
        {"UPLOAD_CODE", "a whole number", "The number that the upload scripts expect.",
         matching(&Settings::uploadCode, R"(\d+)"), Definition::Secret},
        {"CONSOLE_CODE", "four lower-case letters", "Typed on the keyboard, opens the debug console.",
         matching(&Settings::consoleCode, "[a-z]{4}"), Definition::Secret},
        {"RESET_KEY", "prefix,day factor,month factor,suffix (pairs of keypad keys around numbers from 1 to 999)",
         "Key of the support code that resets the manager's PIN.",
         checked(&Settings::resetKey, [](const QString& text) { return ResetKey::read(text).has_value(); }),
         Definition::Secret},
    };
}

// Needs a service host that is set. urlWeb must be filled before remoteUrl, which copies it
// without its last character; that is a slash both in the default and in an address that passed
// its reader. With the host example.com:8443, the help host becomes example.com:8443 too, but the
// broker gets example.com and port 9781.
void applyDefaults(Settings& settings) {
    const auto fill = [](QString& setting, const QString& value) {
        if (setting.isEmpty())
            setting = value;
    };
    const QString service = authorityOf(settings.serviceHost);
    fill(settings.urlWeb, "https://" + service + '/');
    fill(settings.updateUrl, "https://" + service);
    fill(settings.remoteUrl, settings.urlWeb.chopped(1));
    fill(settings.helpHost, service);
    fill(settings.storage, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tessarune");
    if (!settings.brokerHost.isSet())
        settings.brokerHost = {settings.serviceHost.host, BROKER_PORT};
}

/// The setting on one line, as it was given: a space that begins or ends it may be what is wrong.
QString quoted(QString text) {
    // Line breaks and other control characters become spaces, which keeps the refusal on one line.
    for (QChar& character : text) {
        if (!character.isPrint())
            character = ' ';
    }
    return '"' + text + '"';
}

Launch refusal(const QString& error) {
    return {.request = Launch::Request::Refuse, .error = error};
}

} // namespace

Launch readLaunch(const QStringList& arguments, const QProcessEnvironment& environment) {
    const std::vector<Definition> known = definitions();
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    parser.addOption(QCommandLineOption("version"));
    for (const Definition& setting : known)
        parser.addOption({setting.option(), {}, "value"});
    // Unlike process, parse hands a mistake back instead of ending the program. It takes the first
    // text for the program's name, so one is put in front, and the arguments passed in must not
    // contain it.
    if (!parser.parse(QStringList("tessarune") + arguments))
        return refusal(parser.errorText());
    // Help and version are answered before the settings are looked at, so they work with no
    // service named.
    if (parser.isSet("help"))
        return {Launch::Request::Help};
    if (parser.isSet("version"))
        return {Launch::Request::Version};

    Launch launch{.arguments = arguments};
    for (const Definition& setting : known) {
        // An option wins over its variable even when it is empty: "--ca-file=" hides
        // TESSARUNE_CA_FILE, and the setting then counts as not given.
        const bool asOption = parser.isSet(setting.option());
        QString text = asOption ? parser.value(setting.option()) : environment.value(setting.variable());
        if (text.isEmpty())
            continue;
        // Done before the text is checked and recorded, because a later start may have another
        // working folder, where a relative path would lead elsewhere.
        if (setting.kind == Definition::Path)
            text = QFileInfo(text).absoluteFilePath();
        if (!setting.read(text, launch.settings)) {
            // A wrong AUDIO_OUT given as an option reads: --audio-out must be null or default, not
            // "off". For a secret the sentence ends after the form, so its text does not reach the
            // message.
            return refusal((asOption ? "--" + setting.option() : setting.variable()) + " must be " + setting.form +
                           (setting.kind == Definition::Secret ? "." : ", not " + quoted(text) + '.'));
        }
        // Filled before the defaults are applied, so it holds just what was given, and a later
        // start works out the defaults anew.
        if (setting.kind != Definition::Secret)
            launch.settingsArguments << "--" + setting.option() + '=' + text;
    }
    // Checked after the loop, since a setting that was not given is skipped there and its reader
    // is not called.
    if (!launch.settings.serviceHost.isSet())
        return refusal("No service is named: set TESSARUNE_SERVICE_HOST or --service-host.");
    applyDefaults(launch.settings);
    return launch;
}

QString launchHelp() {
    QString help = "Usage: tessarune [options]\n"
                   "Background-music player for shops. Each setting is an option or an environment variable.\n\n"
                   "  --help\n  --version\n";
    for (const Definition& setting : definitions()) {
        // The four texts are filled in together, so a percent sign and digit within one of them
        // would not be taken for a placeholder.
        help += QString("  --%1, %2: %3\n      %4\n")
                    .arg(setting.option(), setting.variable(), setting.form, setting.meaning);
    }
    return help;
}

} // namespace tessarune
