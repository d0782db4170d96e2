/*
 * Answers web requests from scripts, generated documents and files. serve lets the scripts try
 * first, then find, and falls back to a 404 page. Scripts write below the same uploads folder that
 * find reads, so an uploaded file can be fetched under its web path. The catalogue is held by
 * reference and must outlive the site.
 */
#include "demo/web/WebSite.h"

#include "demo/DemoShop.h"
#include "demo/Files.h"
#include "demo/web/Scripts.h"
#include "platform/Json.h"

#include <QFileInfo>

namespace tessarune::demo {

// Both values are escaped, so "a&b" becomes "a&amp;b" and the XML stays well formed. They are
// filled in by one call, which leaves a "%2" inside the version alone.
QByteArray updateFeed(const QString& version, const QString& packageUrl) {
    return QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<update>\n  <versionNumber>%1</versionNumber>\n"
                   "  <url>%2</url>\n</update>\n")
        .arg(version.toHtmlEscaped(), packageUrl.toHtmlEscaped())
        .toUtf8();
}

// The slash is added because paths are appended directly, here and in runScript.
WebSite::WebSite(const Catalogue& catalogue, const QString& uploads, const QString& address)
    : catalogue_(catalogue), uploads_(uploads + '/'), address_(address) {}

void WebSite::seedUploads(const Database& db) const {
    const auto upload = [this](const QString& from, const QString& to) {
        writeFile(uploads_ + to, readFile(catalogue_.filePath("web/" + from)));
    };
    for (const Record& recording : db.recordings.where({{"MED_CLIENTID", DemoShop::CLIENT_ID}})) {
        const QString path = "medias/" + text(recording, "MED_BASEDIR") + text(recording, "MED_NAME");
        upload(path, path);
    }
    upload(catalogue_["standbyLogo"].toText(), QString("%1%2/perso_logo_veille.png").arg(LOGOS).arg(DemoShop::ID));
}

HttpResponse WebSite::serve(const HttpRequest& request, const Database& db) const {
    if (const std::optional<Record> answer = runScript(request, db, uploads_))
        return HttpResponse::bytes(Json::write(*answer), "application/json");
    return find(request).value_or(HttpResponse::errorPage(404));
}

std::optional<HttpResponse> WebSite::find(const HttpRequest& request) const {
    const QString& path = request.path;
    // Whole segments are compared: "a/../b" is refused, "a..b" is not.
    if (path.split('/').contains("..") || path.contains(QChar::Null))
        return {};
    if (path == "php_image.php")
        return cover(request.query["hash"]);
    if (path == UPDATE_FEED) // names the running version: there is no package to offer
        return HttpResponse::bytes(updateFeed(PLAYER_VERSION, address_ + "updates/tq_sorvane_mobile.apk"),
                                   contentTypeOf(path));
    // Uploads are not looked up in the web tree, which is why seedUploads copies the demo shop's
    // files over beforehand.
    if (path.startsWith(RECORDINGS) || path.startsWith(LOGOS))
        return HttpResponse::file(uploads_ + path);
    if (const auto track = trackFile(path))
        return track;
    return HttpResponse::file(catalogue_.filePath("web/" + path));
}

std::optional<HttpResponse> WebSite::trackFile(const QString& path) const {
    const Track* track = catalogue_.trackByMd5(QFileInfo(path).baseName());
    // The full path must match as well, so a known MD5 in another folder is not taken for a track.
    if (!track || path != "medias/" + track->basedir + track->name)
        return {};
    std::optional<HttpResponse> response = HttpResponse::file(catalogue_.filePath(track->audio));
    if (response) {
        response->size += track->tag.size();
        // Puts the tag in front of the audio. With a tag of 100 bytes, a read of 500 at offset 40
        // returns the 60 tag bytes left, and offset 100 is the audio's offset 0. A short read at
        // that border is therefore not the end. The old reader is captured before it is replaced.
        response->read = [tag = track->tag, audio = response->read](qint64 offset, qint64 limit) {
            return offset < tag.size() ? tag.mid(offset, limit) : audio(offset - tag.size(), limit);
        };
    }
    return response;
}

std::optional<HttpResponse> WebSite::cover(const QString& md5) const {
    const Track* track = catalogue_.trackByMd5(md5);
    return track && !track->cover.isEmpty() ? HttpResponse::file(catalogue_.filePath(track->cover)) : std::nullopt;
}

} // namespace tessarune::demo
