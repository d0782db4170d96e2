/*
 * Checks an upload or delete request for a shop's recording or logo, changes the file it names and
 * builds the record for the JSON answer. runScript wraps the request, the database and the uploads
 * folder in a Script, whose run picks a handler by the request's path. Handlers put each condition
 * through require, which throws ScriptError; runScript turns that into an "ERR" record. A
 * handler's checks have to come before its file change, since nothing is rolled back. The database
 * is read here but not changed.
 */
#include "demo/web/Scripts.h"

#include "demo/DemoShop.h"
#include "demo/Files.h"
#include "demo/data/Recordings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

#include <mpg123.h>

#include <memory>

namespace tessarune::demo {
namespace {

constexpr qsizetype MAX_RECORDING_BYTES = 2 * 1024 * 1024;
constexpr qsizetype MAX_LOGO_BYTES = 1024 * 1024;

struct ScriptError {
    QString details;
};

// The text reaches the client as "details" in the error answer.
void require(bool condition, const char* details) {
    if (!condition)
        throw ScriptError{details};
}

/// The length in seconds; 0 when the bytes are not MP3.
double mp3Seconds(const QByteArray& bytes) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> parser(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_param(parser.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_open_feed(parser.get());
    mpg123_feed(parser.get(), reinterpret_cast<const uchar*>(bytes.data()), bytes.size());
    double seconds = 0;
    // Steps through the frames without decoding them and adds up their durations. A frame that
    // brings a new format counts too, as the first one does; any other result, such as the need
    // for more data at the end, stops the loop. At 44.1 kHz a frame of 1152 samples adds about
    // 0.026 s.
    for (int step; (step = mpg123_framebyframe_next(parser.get())) == MPG123_OK || step == MPG123_NEW_FORMAT;)
        seconds += mpg123_tpf(parser.get());
    return seconds;
}

/// One run of a script.
struct Script {
    const HttpRequest& request;
    const Database& db;
    const QString& uploads;

    Record account() const {
        const Record row = db.accounts.first({{"CCC_LOGIN", request.query["login"]}});
        require(flag(row["actif"]), "unknown login");
        return row;
    }

    // The account is looked up first, so an unknown login is reported as such and not as a bad
    // hash.
    void checkHash() const { require(request.query["hash"] == requestHash(text(account(), "CCC_LOGIN")), "bad hash"); }

    const QByteArray& sentFile(qsizetype limit) const {
        const auto file = std::ranges::find(request.files, "Filedata", &FormFile::field);
        require(file != request.files.end(), "no file");
        require(file->content.size() <= limit, "file too large");
        return file->content;
    }

    // Needs just the first two characters, so it takes a bare MD5 or a file name: "message" and
    // "3fa9….mp3" give "message/3f/".
    static QString recordingFolder(const QString& kind, const QString& name) { return kind + '/' + name.left(2) + '/'; }

    Record uploadRecording(const QString& kind) const {
        account();
        require(request.query["file"] == DemoShop::UPLOAD_CODE, "bad upload code");
        const QByteArray& content = sentFile(MAX_RECORDING_BYTES);
        const double seconds = mp3Seconds(content);
        require(seconds > 0, "not an MP3 file");

        // A file that was uploaded but never registered does not count, or a failed registration could not be retried.
        const QString md5 = QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex();
        const QString path = uploads + RECORDINGS + recordingFolder(kind, md5) + md5 + ".mp3";
        require(!QFile::exists(path) || registered(kind, md5 + ".mp3").isEmpty(), "file already exist");
        writeFile(path, content);
        // A clip of 0.3 s rounds to 0 and is raised to 1, so an accepted recording has no zero
        // duration.
        return {{"md5", md5}, {"duration", std::max(qRound(seconds), 1)}, {"size", qint64(content.size())}};
    }

    // The database keeps the folder without the leading "medias/" that RECORDINGS has, so the
    // prefix is spelled out here.
    Record registered(const QString& kind, const QString& name) const {
        return db.recordings.first({{"MED_BASEDIR", "mp3_clients/" + recordingFolder(kind, name)}, {"MED_NAME", name}});
    }

    /// The file stays while another account plays it too.
    Record deleteRecording(const QString& kind) const {
        static const QRegularExpression NAME(QRegularExpression::anchoredPattern("[0-9a-f]{32}\\.mp3"));
        checkHash();
        const QString name = request.query["mp3hash"];
        require(NAME.match(name).hasMatch(), "bad file name");
        // The name has to match the pattern before it becomes part of this path. A file that is
        // already gone still leads to an "OK" answer.
        if (usesOfRecording(db, registered(kind, name)["MED_ID"]) <= 1)
            QFile::remove(uploads + RECORDINGS + recordingFolder(kind, name) + name);
        return {};
    }

    QString logoPath() const {
        const QString id = text(account(), "CCC_ID");
        const QString name = request.query["type"];
        require(request.query["ccc_id"] == id, "not this login's account");
        require(name == "perso_logo.jpg" || name == "perso_logo_veille.png", "unknown logo");
        return uploads + LOGOS + id + '/' + name;
    }

    // Both arguments are worked out before anything is written. Their order is unspecified, so if
    // both would fail, either error may be the one reported.
    Record uploadLogo() const {
        writeFile(logoPath(), sentFile(MAX_LOGO_BYTES));
        return {};
    }

    Record deleteLogo() const {
        checkHash();
        QFile::remove(logoPath());
        return {};
    }

    // An empty optional means that the path names no script, while an empty Record from a handler
    // means success with nothing to add. runScript relies on the difference.
    std::optional<Record> run() const {
        for (const QString kind : {"message", "annonce"}) {
            if (request.path == RECORDINGS + ("upload_mp3_" + kind + ".php"))
                return uploadRecording(kind);
            if (request.path == RECORDINGS + ("delete_mp3_" + kind + ".php"))
                return deleteRecording(kind);
        }
        if (request.path == LOGOS + QString("upload_perso.php"))
            return uploadLogo();
        if (request.path == LOGOS + QString("delete_perso.php"))
            return deleteLogo();
        return {};
    }
};

} // namespace

// The key comes before the login, and the digest is lowercase hex; checkHash compares the text
// exactly.
QString requestHash(const QString& login) {
    return QCryptographicHash::hash(DemoShop::HASH_KEY + login.toUtf8(), QCryptographicHash::Sha1).toHex();
}

std::optional<Record> runScript(const HttpRequest& request, const Database& db, const QString& uploads) {
    try {
        const std::optional<Record> answer = Script{request, db, uploads}.run();
        return answer ? std::optional(joined({{"code", "OK"}}, *answer)) : std::nullopt;
    } catch (const ScriptError& error) {
        return Record{{"code", "ERR"}, {"details", error.details}};
    }
}

} // namespace tessarune::demo
