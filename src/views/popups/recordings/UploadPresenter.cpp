#include "views/popups/recordings/UploadPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "helpers/Mysql.h"
#include "helpers/ScriptAnswer.h"
#include "models/CCConfig.h"
#include "models/CCPubs.h"
#include "platform/Platform.h"
#include "platform/clock/Clock.h"
#include "platform/http/Address.h"
#include "platform/http/HttpClient.h"
#include "platform/runtime/GuardedApplication.h"
#include "platform/settings/Settings.h"
#include "views/popups/files/PopFilePickerPresenter.h"

namespace tessarune {
namespace {

constexpr char ALREADY_STORED[] = "file already exist";

} // namespace

const UploadPresenter::Kind PopUploadMessagePresenter::KIND{"message", "all_nommer_message", false, ""};
const UploadPresenter::Kind PopUploadAnnoncePresenter::KIND{"annonce", "all_nommer_annonce", true,
                                                            CCPubItem::CRENEAU_PUBS};

UploadPresenter::UploadPresenter(const ViewContext& context, Kind kind)
    : WindowPresenter(context), kind_(std::move(kind)), name_(qtTrId(kind_.preset)) {
    listen(RadioEvents::LANGUE_CHANGED, &UploadPresenter::progressChanged);
    // After a refusal of the registration, the file may be sent again.
    connect(&core(), &RadioCore::commandsEnded, this, [this](const QObject* caller) {
        if (caller == this)
            setBusy(false, false);
    });
}

void UploadPresenter::setName(const QString& name) {
    change(name_, name, &UploadPresenter::nameChanged);
}

QString UploadPresenter::progressText() const {
    return progress_ == 0 ? qtTrId("up_clic_valider") : QString::number(qRound(progress_)) + " %";
}

void UploadPresenter::browse() {
    if (busy())
        return;
    PopFilePickerPresenter::browse(
        context(), {.asker = this, .filter = "*.mp3", .chosen = [this](const QFileInfo& file) { take(file); }});
}

void UploadPresenter::take(const QFileInfo& file) {
    if (file.fileName().isEmpty())
        return;
    if (file.size() > LARGEST_FILE) {
        file_ = {};
        emit fileChanged();
        return alert(qtTrId("up_err_size"));
    }
    file_ = file;
    emit fileChanged();
    setName(file.fileName().section('.', 0, 0));
}

void UploadPresenter::save() {
    if (busy())
        return;
    if (name_.isEmpty() || (kind_.presetRefused && name_ == qtTrId(kind_.preset)))
        return alert(qtTrId("up_err_no_name"));
    if (file_.fileName().isEmpty())
        return alert(qtTrId("up_err_no_file"));

    const QString address = withQuery(core().URL_WEB + "medias/mp3_clients/upload_mp3_" + kind_.folder + ".php",
                                      {{"login", core().cconfig->login},
                                       {"file", platform().settings.uploadCode},
                                       {"rand", randValue(clock().random())}});
    setBusy(true, false);
    setProgress(0);
    const auto progressed = [this](qint64 sent, qint64 total) {
        if (total > 0)
            setProgress(100.0 * double(sent) / double(total));
    };
    transfer_ = platform().http.upload(address, UPLOAD_FIELD, file_.filePath(), progressed,
                                       [this](const HttpResult& result) { answered(result); });
}

void UploadPresenter::answered(const HttpResult& result) {
    setBusy(false, false);
    const ScriptAnswer answer = ScriptAnswer::ofUpload(result);
    if (answer.unreadable)
        return GuardedApplication::reportUncaught(answer.problem);
    if (!answer.accepted)
        return alert(answer.problem == ALREADY_STORED ? qtTrId("up_existe_deja") : answer.problem);
    setBusy(false, true);
    registerFile(registration(kind_, answer.fields, core().cconfig->clientid, core().URL_WEB, name_));
}

void UploadPresenter::registered() {
    alert(qtTrId("up_upload_complete"));
    close();
}

void UploadPresenter::dismiss() {
    if (!busy())
        close();
}

void UploadPresenter::setProgress(qreal percentage) {
    change(progress_, percentage, &UploadPresenter::progressChanged);
}

void UploadPresenter::setBusy(bool uploading, bool registering) {
    const bool was = busy();
    uploading_ = uploading;
    registering_ = registering;
    if (busy() != was)
        emit busyChanged();
}

Record UploadPresenter::registration(const Kind& kind, const Record& answer, int clientid, const QString& webBase,
                                     const QString& label) {
    const QString md5 = answer["md5"].toText();
    return {{"clientid", clientid},
            {"server", urlOfAddress(webBase).host()},
            {"basedir", "mp3_clients/" + kind.folder + '/' + md5.left(2) + '/'},
            {"name", md5 + ".mp3"},
            {"md5", md5},
            {"is_dir", 0},
            {"label", label},
            {"type", kind.type},
            {"habillage", ""},
            {"duration", answer["duration"].toInt()},
            {"size", answer["size"]},
            {"d1", Mysql::encDate({})},
            {"d2", Mysql::encDate({})}};
}

PopUploadMessagePresenter::PopUploadMessagePresenter(const ViewContext& context) : UploadPresenter(context, KIND) {
    listen(RadioEvents::CUSTOMER_MESSAGE_ADD_RESULT, &PopUploadMessagePresenter::registered);
}

void PopUploadMessagePresenter::registerFile(const Record& recording) {
    core().customerMsgAdd(recording, this);
}

PopUploadAnnoncePresenter::PopUploadAnnoncePresenter(const ViewContext& context) : UploadPresenter(context, KIND) {
    listen(RadioEvents::CUSTOMER_ANNONCE_ADD_RESULT, &PopUploadAnnoncePresenter::registered);
}

void PopUploadAnnoncePresenter::registerFile(const Record& recording) {
    core().customerAnnonceAdd(recording, this);
}

} // namespace tessarune
