/*
 * Runs HttpClient against two scripted local servers, one plain and one with TLS, and checks how
 * each transfer ends. A test sets a server's script, starts a transfer with keep() as its last
 * handler and passes the handle to await(), which waits for the one result. Timeouts run on the
 * simulated clock, so long silences take no real time. The handle owns the transfer: dropping it
 * aborts the transfer without a result.
 */
#include "platform/http/HttpClient.h"

#include "platform/http/Address.h"
#include "support/Files.h"
#include "support/SimulatedClock.h"
#include "support/Testing.h"
#include "support/demo/Trickle.h"

#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <csignal>

namespace tessarune::test {
namespace {

using enum HttpResult::Outcome;
using Request = ScriptedServer::Request;

/// Bytes in which a lost or repeated piece shows.
QByteArray counted(qsizetype size) {
    // Each number is its own offset in the bytes: "0 2 4 6 8 10 13" and so on. The last one may be
    // cut to reach the size.
    QByteArray bytes;
    while (bytes.size() < size)
        bytes += QByteArray::number(bytes.size()) + ' ';
    return bytes.first(size);
}

// Fixture shared by all the tests. Its members are built in the order they are declared, and
// several need an earlier one: the certificate is written into keys, the secure server presents
// it, and the client takes the clock and trusts that certificate.
class Http : public testing::Test {
protected:
    // Clears the previous result, so it must be called anew for each transfer. The handler it
    // returns reports a second call instead of overwriting the first result unseen.
    HttpClient::Done keep() {
        result.reset();
        return [this](const HttpResult& ended) {
            EXPECT_FALSE(result) << "done ran twice";
            result = ended;
        };
    }

    HttpResult await(const HttpTransfer& transfer) {
        EXPECT_FALSE(result) << "done ran from within the call";
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        EXPECT_FALSE(transfer.isActive());
        return result.value_or(HttpResult{Silent});
    }

    HttpResult get(const QString& address, HttpLimits limits = {}) { return await(http.get(address, keep(), limits)); }

    // The script outlives this call, hence the copy of the bytes. The server closes the connection
    // after sending them.
    static void answerWith(ScriptedServer& server, const QByteArray& bytes) {
        server.script = [bytes](const Request& request) { request.endWith(bytes); };
    }

    static QByteArray ok(const QByteArray& body) { return ScriptedServer::head(body.size()) + body; }

    // Gives no value when the transfer was still running once the trickle was over.
    std::optional<Milliseconds> lifeOfATrickle(bool isDocument, qint64 piece, Milliseconds step);

    // Kept apart from folder, so that listing folder shows nothing but what the transfers left
    // there.
    QTemporaryDir keys;
    QTemporaryDir folder;
    demo::Certificate certificate = demo::Certificate::inFolder(keys.path());
    SimulatedClock clock;
    ScriptedServer plain;
    ScriptedServer secure{certificate};
    HttpClient http{clock, certificate.certificateFile};
    std::optional<HttpResult> result;
};

TEST_F(Http, ValidEscapesGoOutUnchangedWhateverElseIsInTheAddress) {
    // A percent sign followed by two hex digits is kept, and any other becomes %25, so "%u20AC"
    // turns into "%25u20AC". withQuery escapes its values in full: the text "%41" is sent as
    // "%2541", a plus as %2B and a space as %20. Line breaks are escaped too, which keeps the
    // address within the request line.
    const std::pair<QString, QByteArray> cases[] = {
        {"/caf%E9.mp3", "/caf%E9.mp3"},
        {"/100%/caf%E9.mp3", "/100%25/caf%E9.mp3"},
        {"/%u20AC%E9%", "/%25u20AC%E9%25"},
        {"/é %E9%2F%25[1].mp3", "/%C3%A9%20%E9%2F%25[1].mp3"},
        {"/a?50%&b=%E9+%2B", "/a?50%25&b=%E9+%2B"},
        {withQuery("/up.php", {{"login", "é&a=b+c #%41"}, {"file", ""}}),
         "/up.php?login=%C3%A9%26a%3Db%2Bc%20%23%2541&file="},
        {"/a\r\nHost: b", "/a%0D%0AHost:%20b"},
    };
    answerWith(plain, ok(""));
    for (const auto& [path, sent] : cases) {
        ASSERT_TRUE(get(plain.address(path)).ok()) << path.toStdString();
        EXPECT_EQ(plain.requests.last().line, "GET " + sent + " HTTP/1.1");
    }
}

TEST_F(Http, OnlyAWholeAnswerWithASuccessStatusSucceeds) {
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n";
    // With no length and no chunks, the closing of the connection is the only sign of the end, so
    // it counts as whole.
    const QByteArray unmeasured = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    // The document limit is 100 bytes. An announced size beyond it fails on the head alone, an
    // unmeasured body on its byte 101. Status 300 and the 401 that asks for a login end as plain
    // errors, and the status is 0 when nothing like an HTTP answer came.
    const struct {
        QByteArray answer;
        HttpResult::Outcome outcome;
        int status;
    } cases[] = {
        {ok("hello"), Success, 200},
        {chunked + "0\r\n\r\n", Success, 200},
        {unmeasured + "hello", Success, 200},
        {ScriptedServer::head(9) + "hello", CutShort, 200},
        {ScriptedServer::head(9), CutShort, 200},
        {ScriptedServer::head(5, 404) + "hello", ErrorStatus, 404},
        {ScriptedServer::head(0, 500), ErrorStatus, 500},
        {ScriptedServer::head(0, 401, "WWW-Authenticate: Basic realm=\"x\"\r\n"), ErrorStatus, 401},
        {ScriptedServer::head(5, 300) + "hello", ErrorStatus, 300},
        {ScriptedServer::head(1ll << 40), TooLarge, 200},
        {unmeasured + counted(101), TooLarge, 200},
        {"", Unreachable, 0},
        {"SSH-2.0-OpenSSH\r\n", Unreachable, 0},
    };
    for (ScriptedServer* server : {&plain, &secure}) {
        for (const auto& [answer, outcome, status] : cases) {
            SCOPED_TRACE((server->address() + ' ' + answer).toStdString());
            answerWith(*server, answer);
            // The query holds a secret that must not reach the error text, checked below.
            const HttpResult got = get(server->address("/?hash=secret"), {.documentSize = 100});
            EXPECT_EQ(got.outcome, outcome);
            EXPECT_EQ(got.status, status);
            // Several failing cases did deliver "hello"; a failed transfer must not hand it on as
            // a body.
            EXPECT_EQ(got.body, got.ok() ? "hello" : "");
            EXPECT_EQ(got.error.isEmpty(), got.ok());
            EXPECT_FALSE(got.error.contains("secret"));
        }
    }
}

// A chunked answer has its own end, so a clean close before its last chunk is no end.
TEST_F(Http, AChunkedAnswerWhoseConnectionBreaksBeforeItsLastChunkIsCutShort) {
    for (ScriptedServer* server : {&plain, &secure}) {
        SCOPED_TRACE(server->address().toStdString());
        // Sends one whole chunk and leaves the connection open, so that the listener below decides
        // when it breaks.
        server->script = [](const Request& request) {
            request.socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n");
        };
        QByteArray handed;
        // Closing from here makes sure that the chunk was handed over first. What a stream has
        // passed on stays with the listener even when the result is CutShort.
        const auto breakOff = [&](const QByteArray& bytes, qint64, qint64) {
            handed += bytes;
            server->requests.last().socket->disconnectFromHost();
        };
        EXPECT_EQ(await(http.stream(server->address(), breakOff, keep())).outcome, CutShort);
        EXPECT_EQ(handed, "hello");
    }
}

TEST_F(Http, FetchesOnlyWebAddresses) {
    // Each must fail as an address, with nothing fetched: a local file, inline data, another
    // protocol, a missing host and an empty text.
    for (const QString& address :
         QStringList{"file://" + certificate.keyFile, "data:,a", "ftp://host/a", "http://", ""})
        EXPECT_EQ(get(address).outcome, BadAddress) << address.toStdString();

    // The address is taken while the server still listens; afterwards nobody answers on that port.
    const QString gone = plain.address();
    plain.close();
    EXPECT_EQ(get(gone).outcome, Unreachable);
}

TEST_F(Http, TrustsTheSystemAndTheGivenAuthorityForItsOwnNamesOnly) {
    // The given authority is added to those of the system and does not replace them.
    EXPECT_EQ(http.tls().caCertificates().size(), QSslConfiguration::systemCaCertificates().size() + 1);

    // This certificate is made out to another name than the one in the server's address.
    const auto other = demo::Certificate::inFolder(folder.path(), "DNS:elsewhere.example");
    ScriptedServer impostor(other);
    answerWith(impostor, ok(""));
    // No authority, the wrong one, the one that fits this certificate and a file that does not
    // exist. Even the fitting one must not help, because the name still differs.
    for (const QString& caFile : {QString(), certificate.certificateFile, other.certificateFile, QString("/none")}) {
        HttpClient client(clock, caFile);
        const HttpResult result = await(client.get(impostor.address(), keep()));
        EXPECT_EQ(result.outcome, Untrusted) << caFile.toStdString();
        EXPECT_THAT(result.error.toStdString(), testing::StartsWith("certificate refused: "));
    }
    // The refusal has to come before the request is sent, or its address and content would already
    // be known to the server.
    EXPECT_TRUE(impostor.requests.isEmpty());
}

TEST_F(Http, FollowsRedirectsUnlessTheyLeaveTlsOrTheWeb) {
    QString target;
    // Both servers run the same script and share target by reference, so changing it redirects
    // later requests of either.
    plain.script = secure.script = [&](const Request& request) {
        if (request.line.contains("/end"))
            request.answer("arrived");
        else
            request.answer("moved", 302, "Location: " + target.toUtf8() + "\r\n");
    };

    target = secure.address("/end");
    EXPECT_EQ(get(plain.address()).body, "arrived");
    target = "/end";
    EXPECT_EQ(get(secure.address()).body, "arrived");
    // The redirect is not followed for a post, so its body is not sent on to a second address.
    EXPECT_EQ(await(http.post(secure.address(), "text/plain", "password", keep())).outcome, ErrorStatus);

    plain.requests.clear();
    // From TLS to plain HTTP, to a local file, and to a path that redirects to itself, which only
    // a limit on the number of redirects can end.
    for (const QString& refused : {plain.address("/end"), "file://" + certificate.keyFile, secure.address("/loop")}) {
        target = refused;
        EXPECT_FALSE(get(secure.address()).ok()) << refused.toStdString();
    }
    // The list was cleared before the loop, so not even a request that failed later may have
    // reached the plain server.
    EXPECT_TRUE(plain.requests.isEmpty());
}

TEST_F(Http, ATransferHeldToADomainReachesNoOtherHostEvenThroughARedirect) {
    // The same loopback server, named outside the domain.
    const QString foreign = QString("http://localhost:%1/end").arg(plain.serverPort());
    QString target;
    plain.script = [&](const Request& request) {
        if (request.line.contains("/end"))
            request.answer("arrived");
        else
            request.answer("moved", 302, "Location: " + target.toUtf8() + "\r\n");
    };
    // The suffix is checked at the start and again at each redirect. A foreign first address is a
    // BadAddress with no request at all; a foreign redirect ends as Unreachable after the one
    // request that led to it. An empty suffix allows any host.
    const struct {
        QString address;
        QString target;
        QString hostSuffix;
        HttpResult::Outcome outcome;
        int requests;
    } cases[] = {
        {plain.address(), "/end", ".0.0.1", Success, 2},
        {plain.address(), plain.address("/end"), ".0.0.1", Success, 2},
        {plain.address(), foreign, ".0.0.1", Unreachable, 1},
        {plain.address(), foreign, "", Success, 2},
        {foreign, "", ".0.0.1", BadAddress, 0},
    };
    for (const auto& [address, redirect, hostSuffix, outcome, requests] : cases) {
        SCOPED_TRACE((address + " to " + redirect + " within " + hostSuffix).toStdString());
        plain.requests.clear();
        target = redirect;
        QByteArray heard;
        const auto listen = [&](const QByteArray& bytes, qint64, qint64) { heard += bytes; };
        EXPECT_EQ(await(http.stream(address, listen, keep(), {.hostSuffix = hostSuffix})).outcome, outcome);
        EXPECT_EQ(plain.requests.size(), requests);
        // The body "moved" of the redirect itself must not reach the listener.
        EXPECT_EQ(heard, outcome == Success ? "arrived" : "");
    }
}

TEST_F(Http, AHeadBeyondItsLargestFails) {
    // Each line is 1026 bytes: 63 of them make 64638 and leave room for the rest of the head below
    // 65536, while 64 make 65664.
    const QByteArray line = "X-Padding: " + QByteArray(1013, '.') + "\r\n";
    // 40 lines here and 30 in the final head are each within the limit but come to 71820 bytes
    // together, so interim heads have to count as well.
    const QByteArray interim = "HTTP/1.1 100 Continue\r\n" + line.repeated(40) + "\r\n";
    const struct {
        QByteArray answer;
        HttpResult::Outcome outcome;
    } cases[] = {
        {ScriptedServer::head(5, 200, line.repeated(63)) + "hello", Success},
        {ScriptedServer::head(5, 200, line.repeated(64)) + "hello", TooLarge},
        {interim + ScriptedServer::head(5, 200, line.repeated(30)) + "hello", TooLarge},
        {ScriptedServer::head(5, 404, line.repeated(64)) + "hello", TooLarge},
    };
    for (const auto& [answer, outcome] : cases) {
        SCOPED_TRACE(answer.size());
        answerWith(secure, answer);
        const HttpResult got = get(secure.address());
        EXPECT_EQ(got.outcome, outcome);
        // The size outweighs the status: the 404 with too long a head is reported as TooLarge, not
        // as ErrorStatus.
        if (outcome == TooLarge) {
            EXPECT_EQ(got.error, "The head of the answer is larger than 65536 bytes");
        }
    }
}

// Left to read such a head, a client keeps a core busy and its memory grows for as long as the peer goes on.
TEST_F(Http, APeerThatFloodsItsHeadLosesItsConnectionAtOnce) {
    // A single write of these 64 lines is already 65664 bytes, more than a head may have.
    const QByteArray lines = ("X-Flood: " + QByteArray(1015, '.') + "\r\n").repeated(64);
    QTimer flood;
    QTcpSocket* peer = nullptr;
    QObject::connect(&flood, &QTimer::timeout, [&] {
        // Writes only while connected and with less than 1 MiB waiting, which bounds the memory
        // the test itself takes.
        if (peer && peer->state() == QAbstractSocket::ConnectedState && peer->bytesToWrite() < (1 << 20))
            peer->write(lines);
    });
    // No blank line is ever sent, so the head has no end and only its size can stop the transfer.
    plain.script = [&](const Request& request) {
        peer = request.socket;
        peer->write("HTTP/1.1 200 OK\r\n");
        flood.start(1);
    };
    const auto download = http.download(plain.address(), folder.filePath("flood.jpg"), {}, keep());
    // Nothing but the head is awaited: no time passes on the clock.
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 10s));
    EXPECT_EQ(result->outcome, TooLarge);
    // Reporting the failure is not enough; the connection must be closed as well, or the peer
    // would go on sending.
    EXPECT_TRUE(waitUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }, 1s));
    EXPECT_EQ(filesBelow(folder.path()), QStringList());
}

TEST_F(Http, StreamsTheBodyAsItArrivesButNoErrorPage) {
    const QByteArray track = counted(6 << 20);
    QByteArray heard;
    // Pieces are at most 256 KiB, loaded already includes the piece being handed over, and total
    // is the size announced in the head.
    const auto listen = [&](const QByteArray& bytes, qint64 loaded, qint64 total) {
        heard += bytes;
        EXPECT_LE(bytes.size(), 256 << 10);
        EXPECT_EQ(loaded, heard.size());
        EXPECT_EQ(total, track.size());
    };
    // Just the first 1000 bytes go out. The wait below can succeed only if they are passed on
    // before the rest exists.
    secure.script = [&](const Request& request) {
        request.socket->write(ScriptedServer::head(track.size()) + track.first(1000));
    };
    const HttpTransfer transfer = http.stream(secure.address(), listen, keep());
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 1000; }));
    secure.requests.last().endWith(track.sliced(1000));
    EXPECT_TRUE(await(transfer).ok());
    EXPECT_TRUE(heard == track);

    heard.clear();
    // The page that comes with an error status must not be taken for part of the track.
    secure.script = [](const Request& request) { request.answer("<html>", 503); };
    EXPECT_EQ(await(http.stream(secure.address(), listen, keep())).outcome, ErrorStatus);
    EXPECT_EQ(heard, "");
}

/// How long, in simulated time, a transfer lasts while the server sends `piece` every `step` after the head.
std::optional<Milliseconds> Http::lifeOfATrickle(bool isDocument, qint64 piece, Milliseconds step) {
    // The head announces 100 MiB, far more than the trickle brings, so the transfer cannot end by
    // being complete.
    plain.script = [](const Request& request) { request.socket->write(ScriptedServer::head(100 << 20)); };
    clock.setPatience(0ms);
    const auto listen = [](const QByteArray&, qint64, qint64) {};
    // The document limit lies above the announced size; otherwise the head alone would end the
    // transfer as TooLarge.
    const HttpTransfer transfer = isDocument ? http.get(plain.address(), keep(), {.documentSize = 200 << 20})
                                             : http.stream(plain.address(), listen, keep());
    Trickle trickle(plain, clock);
    EXPECT_TRUE(trickle.send({}));
    const Milliseconds life = trickle.every(step, piece, [&] { return result.has_value(); });
    if (!result)
        return {};
    EXPECT_EQ(result->outcome, Silent);
    // The server must see the connection go, too, not just the caller its result.
    EXPECT_TRUE(waitUntil([&] { return plain.requests.last().isDropped(); }, 1s));
    return life;
}

TEST_F(Http, APeerThatTricklesFailsLikeOneThatIsGoneAndADocumentHasADeadline) {
    // Single bytes do not count as life: the transfer ends after 30 s. With 31 KiB every 29 s a
    // stream ends at 59 s, 30 s after its first piece, while 32 KiB keeps it going. The same 32
    // KiB does not save a document, which ends at 60 s however steadily it arrives.
    const struct {
        const char* what;
        bool isDocument;
        qint64 piece;
        Milliseconds step;
        std::optional<Milliseconds> life;
    } cases[] = {
        {"a stream, a byte every 5 s", false, 1, 5s, 30s},
        {"a document, a byte every 5 s", true, 1, 5s, 30s},
        {"a stream, 31 KiB every 29 s", false, 31 << 10, 29s, 59s},
        {"a stream, 32 KiB every 29 s", false, 32 << 10, 29s, std::nullopt},
        {"a document, 32 KiB every 29 s", true, 32 << 10, 29s, 60s},
    };
    for (const auto& [what, isDocument, piece, step, life] : cases) {
        SCOPED_TRACE(what);
        plain.requests.clear();
        EXPECT_EQ(lifeOfATrickle(isDocument, piece, step), life);
    }
}

TEST_F(Http, StalledTransfersHoldUpNoOtherAndEndWithTheirHandles) {
    std::vector<HttpTransfer> stalled;
    // No script is set yet, so these requests are taken but not answered. Their handler must never
    // run, since they end by being dropped.
    for (int i = 0; i < 20; ++i)
        stalled.push_back(http.get(plain.address(), [](const HttpResult&) { ADD_FAILURE() << "aborted, yet done"; }));
    ASSERT_TRUE(waitUntil([&] { return plain.requests.size() == 20; }));

    // The new script applies to later requests only. This one must get its answer while twenty
    // others hang.
    answerWith(plain, ok("hello"));
    EXPECT_EQ(get(plain.address()).body, "hello");

    // Destroying the handles is what aborts the transfers; the server then sees every connection
    // dropped.
    stalled.clear();
    EXPECT_TRUE(waitUntil([&] { return std::ranges::all_of(plain.requests, &Request::isDropped); }));
    // Time enough for any timeout left behind by an aborted transfer to fire and call its handler.
    clock.advance(1h);
}

TEST_F(Http, HandlersMayDropOrReplaceTheirHandle) {
    answerWith(secure, ok(counted(1 << 20)));
    int chunks = 0;
    HttpTransfer transfer;
    // Drops the handle of the transfer that is calling it. The body of 1 MiB needs several pieces,
    // and none may follow the first.
    const auto drop = [&](const QByteArray&, qint64, qint64) {
        transfer = {};
        ++chunks;
    };
    // The final handler overwrites the handle of its own transfer with that of a new one, so the
    // client may not rely on the old handle after the call.
    transfer =
        http.get(secure.address(), [&](const HttpResult&) { transfer = http.stream(secure.address(), drop, keep()); });
    clock.advance(1h);
    EXPECT_EQ(chunks, 1);
    // The stream was dropped by its listener, so keep()'s handler must not have run.
    EXPECT_FALSE(result);
}

TEST_F(Http, ADownloadGetsItsNameOnlyOnceItIsWhole) {
    // The folder "jazz" does not exist yet and has to be created by the download.
    const QString path = folder.filePath("jazz/été.mp3");
    const QByteArray track = counted(1 << 20);
    qint64 loaded = 0;
    const auto download = [&] {
        return http.download(
            plain.address(), path, [&](qint64 bytes, qint64) { loaded = bytes; }, keep());
    };

    // Sends all but the last byte and leaves the connection open, which holds the download just
    // short of its end.
    plain.script = [&](const Request& request) { request.socket->write(ok(track).chopped(1)); };
    HttpTransfer transfer = download();
    ASSERT_TRUE(waitUntil([&] { return loaded == track.size() - 1; }));
    EXPECT_FALSE(QFile::exists(path));
    transfer.abort();
    // Aborting also removes what was written so far.
    EXPECT_EQ(filesBelow(folder.path()), QStringList());

    answerWith(plain, ok(track));
    EXPECT_TRUE(await(download()).ok());
    EXPECT_EQ(loaded, track.size());

    // From here on each download fails, in the connection, the status or the file, and the track
    // saved above must outlast them all.
    answerWith(plain, ok("another").chopped(1));
    EXPECT_EQ(await(download()).outcome, CutShort);
    answerWith(plain, ScriptedServer::head(6, 404) + "<html>");
    EXPECT_EQ(await(download()).outcome, ErrorStatus);
    // The parent in this path is a file, so no folder can be made there.
    EXPECT_EQ(await(http.download(plain.address(), path + "/below-a-file", {}, keep())).outcome, FileError);

    // A limit on the size of files stands in for a full disk.
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{100'000, before.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the download can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // One byte longer than the saved track, so an overwritten file would show in the last
    // comparison.
    answerWith(plain, ok(track + "!"));
    setrlimit(RLIMIT_FSIZE, &small);
    const HttpResult full = await(download());
    // The limit holds for the whole process and is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(full.outcome, FileError);

    EXPECT_EQ(filesBelow(folder.path()), QStringList{"jazz/été.mp3"});
    EXPECT_TRUE(readFile(path) == track);
}

TEST_F(Http, ADownloadBeyondItsCapIsRefusedAtItsHeadOrStoppedThere) {
    const QString path = folder.filePath("cap/track.mp3");
    const QByteArray unmeasured = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    // Exactly 1000 bytes are allowed. An announced 1001 fails at the head, before any progress
    // call. Without a length the head passes with its call of 0, and the body is stopped with no
    // further call.
    const struct {
        QByteArray answer;
        HttpResult::Outcome outcome;
        /// What the progress saw, the head's call first.
        QList<qint64> seen;
    } cases[] = {
        {ok(counted(1000)), Success, {0, 1000}},
        {ok(counted(1001)), TooLarge, {}},
        {unmeasured + counted(1000), Success, {0, 1000}},
        {unmeasured + counted(3 << 20), TooLarge, {0}},
    };
    for (const auto& [answer, outcome, seen] : cases) {
        SCOPED_TRACE(answer.first(60).toStdString());
        // A file left by an earlier case would otherwise look like the result of this one.
        QFile::remove(path);
        answerWith(plain, answer);
        QList<qint64> progress;
        const auto note = [&](qint64 bytes, qint64) { progress.append(bytes); };
        EXPECT_EQ(await(http.download(plain.address(), path, note, keep(), {.bodySize = 1000})).outcome, outcome);
        EXPECT_EQ(progress, seen);
        EXPECT_EQ(filesBelow(folder.path()), outcome == Success ? QStringList{"cap/track.mp3"} : QStringList());
    }
}

TEST_F(Http, UploadsAFileAsFormDataWithProgress) {
    // The quotes and the line break would end the file name or its header line early if sent as
    // they are, so they go as %22 and %0A; the ë goes as plain UTF-8.
    const QString path = folder.filePath("Noël \"1\"\n.mp3");
    const QByteArray recording = counted(2 << 20);
    writeFile(path, recording);
    answerWith(secure, ok("{}"));
    QList<std::pair<qint64, qint64>> steps;
    const auto note = [&](qint64 bytes, qint64 total) { steps.append({bytes, total}); };

    EXPECT_EQ(await(http.upload(secure.address(), "Filedata", path, note, keep())).body, "{}");

    const Request request = secure.requests.last();
    ASSERT_TRUE(request.header("Content-Type").startsWith("multipart/form-data; boundary="));
    // In the body, each boundary has two dashes before it, and the last has two more after it.
    const QByteArray boundary = "--" + request.header("Content-Type").split('=').last();
    EXPECT_TRUE(request.body == boundary +
                                    "\r\nContent-Disposition: form-data; name=\"Filedata\"; "
                                    "filename=\"Noël %221%22%0A.mp3\"\r\n"
                                    "Content-Type: application/octet-stream\r\n\r\n" +
                                    recording + "\r\n" + boundary + "--\r\n");
    ASSERT_FALSE(steps.isEmpty());
    // Pairs compare by their first number, so this shows that the count of sent bytes never goes
    // back.
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    // Progress counts the whole form, including its headers and boundaries, so its total is larger
    // than the recording.
    EXPECT_EQ(steps.last().first, request.body.size());
    EXPECT_EQ(steps.last().second, request.body.size());
}

TEST_F(Http, AnUploadFailsWhenItsFileOrItsConnectionDoes) {
    const QString path = folder.filePath("message.mp3");
    const auto upload = [&] { return http.upload(plain.address(), "Filedata", path, {}, keep()); };
    // The file has not been written yet.
    EXPECT_EQ(await(upload()).outcome, FileError);

    writeFile(path, counted(1 << 20));
    // The server closes without a single byte of an answer.
    answerWith(plain, "");
    EXPECT_EQ(await(upload()).outcome, Unreachable);
    // The upload without a file never reached the server, and the failed one was not sent a second
    // time.
    EXPECT_EQ(plain.requests.size(), 1);

    const HttpTransfer shrinking = upload();
    // The file shrinks after the upload has been started but before any event is handled. Fewer
    // bytes are left than it had at the start, which must count as a failure of the file, not of
    // the connection.
    QFile::resize(path, 1000);
    EXPECT_EQ(await(shrinking).outcome, FileError);
}

} // namespace
} // namespace tessarune::test
