/*
 * Fetches the update feed, compares its version with the running one and, once the user has
 * agreed, downloads the package and passes it to the system. The chain runs through callbacks:
 * start, checkVersion, downloadUpdate, endDownload, then install and hide on timers. A non-null
 * overlay_ marks a download from its start until the overlay is hidden, and start does nothing in
 * that time. The outcome for the rest of the program is left in the core's update fields.
 */
#include "AndroidAppUpdater.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "helpers/FileDownloader.h"
#include "helpers/ToolsAir.h"
#include "platform/Platform.h"
#include "platform/console/LogChannel.h"
#include "platform/http/Address.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"
#include "views/base/WindowStack.h"
#include "views/update/UpdateOverlayPresenter.h"

#include <QDir>
#include <QXmlStreamReader>

namespace tessarune {
namespace {

constexpr LogChannel LOG{"AndroidAppUpdater"};

struct Feed {
    QString versionNumber;
    QString url;
};

// Goes through the children of the root element, whatever the root is called. A missing element
// leaves its field empty, a repeated one overwrites the earlier value, and malformed or empty XML
// gives nothing.
std::optional<Feed> readFeed(const QByteArray& document) {
    Feed feed;
    QXmlStreamReader xml(document);
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        if (name == "versionNumber")
            feed.versionNumber = text;
        else if (name == "url")
            feed.url = text;
    }
    return xml.hasError() ? std::nullopt : std::optional(feed);
}

// Without a known total there is no percentage: 2,500,000 bytes show as "2.5 MB", while 1 of 3
// bytes shows as "33%".
QString progressText(qint64 loaded, qint64 total) {
    return total > 0 ? QString("Downloading: %1%").arg(qRound(100.0 * loaded / total))
                     : QString("Downloading: %1 MB").arg(loaded / 1e6, 0, 'f', 1);
}

} // namespace

AndroidAppUpdater::AndroidAppUpdater(const ViewContext& context, QString feedAddress)
    : Presenter(context), feedAddress_(std::move(feedAddress)),
      folder_(platform().settings.storage + "/sorvane_update") {
    ToolsAir::exists(folder_);
    listen(RadioEvents::DO_UPDATE, &AndroidAppUpdater::start);
}

QString AndroidAppUpdater::getAppVersion() const {
    return platform().runtime.version();
}

bool AndroidAppUpdater::mayLeadTo(const QString& feedAddress, const QString& packageAddress) {
    const QUrl package = urlOfAddress(packageAddress);
    // An https package is accepted from either kind of feed, an http package just from an http
    // feed.
    return isWebUrl(package) && (package.scheme() == "https" || urlOfAddress(feedAddress).scheme() == "http");
}

void AndroidAppUpdater::start() {
    if (overlay_)
        return;
    LOG.info("start " + feedAddress_);
    // The changing query makes the address differ from one a cache may hold: a random value of 0.5
    // gives "?500".
    const QString pastAnyCache = '?' + QString::number(static_cast<int>(clock().random() * 1000));
    transfer_ =
        platform().http.get(feedAddress_ + pastAnyCache, [this](const HttpResult& feed) { checkVersion(feed); });
}

void AndroidAppUpdater::checkVersion(const HttpResult& answer) {
    if (!answer.ok())
        return LOG.warn("Error loading update xml " + feedAddress_);
    const std::optional<Feed> feed = readFeed(answer.body);
    if (!feed)
        return LOG.warn("Error loading update xml");

    // Stored before the versions are compared, so it is set even when the application is up to
    // date. A refused address is stored as an empty string, which is how the next line detects it.
    core().updateDownloadFileURL = mayLeadTo(feedAddress_, feed->url) ? feed->url : QString();
    if (core().updateDownloadFileURL != feed->url)
        LOG.warn("Refused update address " + feed->url);
    // Tests for equality, not order: an older version in the feed counts as an update too, and so
    // does "2.1" against "2.1.0".
    if (feed->versionNumber == getAppVersion())
        return LOG.info("Application is up to date");

    core().showAskUpdate = true;
    if (core().userAskUpdate)
        downloadUpdate();
}

void AndroidAppUpdater::downloadUpdate() {
    // Must come before report and the progress callback, which use overlay_ without a null check.
    overlay_ = &windows().open<UpdateOverlayPresenter>();
    report("Starting update");
    transfer_ = platform().http.download(
        core().updateDownloadFileURL, package_,
        [this](qint64 loaded, qint64 total) { overlay_->setStatus(progressText(loaded, total)); },
        [this](const HttpResult& result) { endDownload(result); }, {.bodySize = LARGEST_UPDATE_PACKAGE});
}

void AndroidAppUpdater::endDownload(const HttpResult& result) {
    report(result.ok() ? "Download complete" : "Download of update failed.");
    // The package is opened after half a second, while the overlay is still up. The overlay goes
    // after two seconds in either case, which leaves a failure message time to be read.
    if (result.ok())
        clock().after(500ms, this, [this] { install(); });
    hiding_.startOnce(2s);
}

void AndroidAppUpdater::install() const {
    const QString path = QDir::toNativeSeparators(package_);
    const QString address = "intent://" + path +
                            "#Intent;scheme=file;action=android.intent.action.VIEW;"
                            "type=application/vnd.android.package-archive;launchFlags=0x100000000;end";
    LOG.info("_fileDownloadLocation:" + QDir::toNativeSeparators(folder_));
    LOG.info("appPath:" + path);
    LOG.info("url:" + address);
    platform().runtime.openAddress(address);
}

void AndroidAppUpdater::report(const QString& status) {
    LOG.info(status);
    overlay_->setStatus(status);
}

void AndroidAppUpdater::hide() {
    // Clears the pointer before closing, which lets start run again. The overlay must be open when
    // this is called.
    std::exchange(overlay_, nullptr)->close();
}

} // namespace tessarune
