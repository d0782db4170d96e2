#pragma once

#include "demo/data/Catalogue.h"
#include "demo/data/Database.h"
#include "demo/net/Http.h"

namespace tessarune::demo {

inline constexpr char UPDATE_FEED[] = "updates/update_tq_sorvane_android.xml";

/// The update feed's document.
QByteArray updateFeed(const QString& version, const QString& packageUrl);

/// The web and media server: the generated tree, the tracks and their covers, the update feed, and what shops upload.
class WebSite {
public:
    /// Uploads are kept below `uploads`, under their web paths.
    WebSite(const Catalogue& catalogue, const QString& uploads, const QString& address);

    /// Stores what the demo shop has uploaded before the demo starts: two recordings and a standby logo.
    void seedUploads(const Database& db) const;

    HttpResponse serve(const HttpRequest& request, const Database& db) const;

private:
    std::optional<HttpResponse> find(const HttpRequest& request) const;
    std::optional<HttpResponse> trackFile(const QString& path) const;
    std::optional<HttpResponse> cover(const QString& md5) const;

    const Catalogue& catalogue_;
    QString uploads_;
    QString address_;
};

} // namespace tessarune::demo
