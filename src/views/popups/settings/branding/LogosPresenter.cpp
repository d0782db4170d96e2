/*
 * Shows the shop's two logos and sends their uploads and deletions to scripts on the web server.
 * An upload goes from the file picker through a size check to an Errand, which holds the transfer
 * and handles the answer; a deletion goes to its Errand directly. An Errand may outlive the
 * section, so it touches the section only through a guarded pointer. After a success the cached
 * pictures are forgotten first, then loaded again, and the rest of the program is told by an
 * event.
 */
#include "views/popups/settings/branding/LogosPresenter.h"

#include "controllers/Engine.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "helpers/RequestHash.h"
#include "helpers/ScriptAnswer.h"
#include "models/CCConfig.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/http/Address.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/GuardedApplication.h"
#include "platform/settings/Settings.h"
#include "views/base/WindowStack.h"
#include "views/pictures/PictureAddresses.h"
#include "views/pictures/PictureLoader.h"
#include "views/popups/files/PopFilePickerPresenter.h"

namespace tessarune {
namespace {

constexpr char LOGOS[] = "medias/perso_clients/";
// In bytes; a file of exactly 1,048,576 still passes.
constexpr qint64 LARGEST_LOGO = 1024 * 1024;

QueryFields naming(const CCConfig& account, const QString& type) {
    return {{"ccc_id", QString::number(account.id)}, {"type", type}, {"login", account.login}};
}

} // namespace

/// A request to a script. It belongs to the window stack, so that closing the settings does not cut an upload short.
struct LogosPresenter::Errand : QObject {
    // The context and the folder are copied from the section now, because end needs them even when
    // the section no longer exists.
    explicit Errand(LogosPresenter& logos)
        : QObject(&logos.windows()), context(logos.context()), folder(logos.folder()), section(&logos) {}

    /// `reloaded` is the logo that the section loads again after a success.
    void end(const ScriptAnswer& answer, const QString& reloaded) {
        // Every way out below must release the errand. It is not deleted on the spot, because end
        // runs inside the callback of the transfer that the errand owns.
        deleteLater();
        if (answer.unreadable)
            return GuardedApplication::reportUncaught(answer.problem);
        if (!answer.accepted)
            return context.platform.alerts.show(answer.problem);
        // This must come before the section loads the logo again, as the address is the same as
        // before and would otherwise find the old picture.
        context.pictures.forget(folder);
        if (section)
            section->setLogoSource(reloaded);
        // This is sent even when the settings are closed, since the logo on the server has changed
        // all the same.
        context.engine.core().dispatch(RadioEvents::PERSO_LOGO_CHANGED);
    }

    const ViewContext context;
    const QString folder;
    const QPointer<LogosPresenter> section;
    HttpTransfer transfer;
};

LogosPresenter::LogosPresenter(Presenter* window) : Presenter(window) {
    // Pictures kept from an earlier visit are dropped, so that the section opens with what the
    // server holds now.
    context().pictures.forget(folder());
    setLogoSource(UPLOAD_PERSO_LOGO);
}

QString LogosPresenter::folder() const {
    return shopLogosAddress(core().URL_WEB, core().account().id);
}

void LogosPresenter::setLogoSource(const QString& type) {
    for (const QString logo : {UPLOAD_PERSO_LOGO, UPLOAD_PERSO_LOGO_VEILLE}) {
        if (logo == type || logo == UPLOAD_PERSO_LOGO_VEILLE) {
            // A replaced logo keeps its address, so the empty one in between is what makes a bound
            // view notice a change and load again.
            show(logo, {});
            show(logo, folder() + logo);
        }
    }
}

void LogosPresenter::show(const QString& type, const QString& address) {
    shown_[type] = address;
    emit picturesChanged();
}

void LogosPresenter::ev_open_selector(const QString& type) {
    // currentUpload_ serves as the lock. It is released by a cancelled picker, a file that is too
    // large or the script's answer; a new way out must clear it too, or no further upload could
    // start.
    if (!currentUpload_.isEmpty())
        return;
    currentUpload_ = type;
    PopFilePickerPresenter::browse(context(), {.asker = this,
                                               .filter = "*." + QFileInfo(type).suffix(),
                                               .chosen = [this](const QFileInfo& file) { upload(file); },
                                               .cancelled = [this] { currentUpload_.clear(); }});
}

void LogosPresenter::upload(const QFileInfo& file) {
    if (file.size() > LARGEST_LOGO) {
        currentUpload_.clear();
        return alert(qtTrId("up_err_max_size"));
    }
    // The name is copied for the callbacks, because currentUpload_ is already cleared when end
    // needs it.
    const QString type = currentUpload_;
    QueryFields query = naming(core().account(), type);
    query.append({"rand", randValue(clock().random())});

    auto* errand = new Errand(*this);
    const auto progressed = [errand, type](qint64 sent, qint64 total) {
        // A total of zero or less gives no share to show and would spoil the division. With 512 of
        // 2048 bytes sent, 25 is shown.
        if (errand->section && total > 0)
            errand->section->showProgress(type, 100.0 * double(sent) / double(total));
    };
    const auto answered = [errand, type](const HttpResult& result) {
        if (errand->section) {
            // The lock and the progress are reset before the answer is judged, so a refused upload
            // can be tried again.
            errand->section->currentUpload_.clear();
            errand->section->showProgress({}, 0);
        }
        errand->end(ScriptAnswer::ofUpload(result), type);
    };
    showProgress(type, 0);
    errand->transfer = platform().http.upload(withQuery(core().URL_WEB + LOGOS + "upload_perso.php", query),
                                              UPLOAD_FIELD, file.filePath(), progressed, answered);
}

void LogosPresenter::showProgress(const QString& type, qreal percentage) {
    sending_ = type;
    progress_ = percentage;
    emit progressChanged();
}

void LogosPresenter::ev_upload_delete(const QString& type) {
    // The picture disappears at once, without waiting for the script.
    show(type, {});
    QueryFields query = naming(core().account(), type);
    query.append({"hash", requestHash(platform().settings.hashKey, core().account().login)});
    query.append({"rand", randValue(clock().random())});

    auto* errand = new Errand(*this);
    // A deletion still under way is destroyed together with its transfer when a new one starts.
    // Once an errand has been destroyed, the guarded pointer is null and the delete does nothing.
    delete std::exchange(deletion_, errand);
    errand->transfer = platform().http.get(
        withQuery(core().URL_WEB + LOGOS + "delete_perso.php", query), [errand](const HttpResult& result) {
            // The interface logo is named whichever logo was deleted, because setLogoSource then
            // loads both.
            errand->end(ScriptAnswer::ofDeletion(result, "Error on delete"), UPLOAD_PERSO_LOGO);
        });
}

} // namespace tessarune
