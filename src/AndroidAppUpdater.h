#pragma once

#include "platform/clock/Timer.h"
#include "platform/http/HttpTransfer.h"
#include "views/base/Presenter.h"

namespace tessarune {

class UpdateOverlayPresenter;

/// Reads the update feed. Another version than the running one raises the side menu's update entry; once the user has
/// asked for it, its package is downloaded and handed to the system's installer.
class AndroidAppUpdater : public Presenter {
public:
    AndroidAppUpdater(const ViewContext& context, QString feedAddress);

    /// Reads the feed, unless a download is running.
    void start();
    QString getAppVersion() const;

    /// A package is fetched or opened only over the web, and never less safely than its feed was read.
    static bool mayLeadTo(const QString& feedAddress, const QString& packageAddress);

private:
    void checkVersion(const HttpResult& feed);
    void downloadUpdate();
    void endDownload(const HttpResult& result);
    void install() const;
    void report(const QString& status);
    void hide();

    const QString feedAddress_;
    const QString folder_;
    const QString package_ = folder_ + "/tq_sorvane_mobile.apk";
    HttpTransfer transfer_;
    /// Null while it is not on screen.
    UpdateOverlayPresenter* overlay_ = nullptr;
    Timer hiding_{clock(), [this] { hide(); }};
};

} // namespace tessarune
