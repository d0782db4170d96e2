/*
 * Runs the remoting client over real HTTP connections to a scripted gateway. Each test sets
 * gateway.script to decide how a request is answered, makes calls through the fixture, and then
 * compares the collected outcomes with the requests that the gateway saw. Time limits run on a
 * simulated clock, so half a minute of silence need not be waited for.
 */
#include "platform/amf/RemotingClient.h"

#include "platform/http/HttpClient.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "support/SimulatedClock.h"
#include "support/Testing.h"
#include "support/demo/Trickle.h"

#include <QTemporaryDir>

namespace tessarune::test {
namespace {

using enum RemotingAnswer::Outcome;
using Request = ScriptedServer::Request;
using testing::ElementsAre;

QByteArray sample(const QString& name) {
    return readFile(sourcePath("tests/data/amf/" + name + ".amf"));
}

class Remoting : public testing::Test {
protected:
    // Outcomes are appended, so a call answered twice or not at all shows in their number; the
    // value and the error are those of the latest answer.
    void call(const ValueList& arguments = {}) {
        client->call("sorvanev2.getPlaylist", arguments, [this](const RemotingAnswer& answer) {
            outcomes.append(answer.outcome);
            last = answer.value;
            lastError = answer.error;
        });
    }

    QTemporaryDir keys;
    demo::Certificate certificate = demo::Certificate::inFolder(keys.path());
    SimulatedClock clock;
    ScriptedServer gateway{certificate};
    HttpClient http{clock, certificate.certificateFile};
    // An optional, so that a test can aim a new client at another server or destroy it from within
    // a handler.
    std::optional<RemotingClient> client{std::in_place, http, gateway.address("/gateway.php")};
    QList<RemotingAnswer::Outcome> outcomes;
    Value last;
    QString lastError;
};

TEST_F(Remoting, PostsTheCallAndHandsOverItsResult) {
    gateway.script = [](const Request& request) { request.answer(sample("account_object")); };
    call({"boutique-été", 300, true});
    clock.settle();

    EXPECT_THAT(outcomes, ElementsAre(Result));
    EXPECT_EQ(last["result"]["CCC_CITY"], "Besançon");
    EXPECT_EQ(gateway.requests.last().line, "POST /gateway.php HTTP/1.1");
    EXPECT_EQ(gateway.requests.last().header("Content-Type"), "application/x-amf");
    EXPECT_EQ(gateway.requests.last().body, sample("request_three_arguments"));
}

TEST_F(Remoting, TellsTheFailuresApartAndNeverSendsACallTwice) {
    const auto whole = [](const QByteArray& body) { return ScriptedServer::head(body.size()) + body; };
    // An empty cause leaves the error text unchecked. The head that announces 1 GiB comes without
    // a body, yet counts as NotAmf, so the announced size alone decides; an ordinary answer that
    // lacks its last byte is Unreachable instead.
    const std::tuple<QByteArray, RemotingAnswer::Outcome, QString> cases[] = {
        {whole(sample("fault_exception")), Fault, ""},
        {whole("<html>Fatal error</html>"), NotAmf, "not an AMF answer: "},
        {whole("Warning: " + sample("scalars")), NotAmf, "not an AMF answer: "},
        {whole(""), NotAmf, "not an AMF answer: "},
        {ScriptedServer::head(1 << 30), NotAmf, "not an AMF answer: "},
        {ScriptedServer::head(0, 500), Rejected, "HTTP 500"},
        {ScriptedServer::head(24, 502) + "<html>Bad gateway</html>", Rejected, "HTTP 502"},
        {whole(sample("scalars")).chopped(1), Unreachable, ""},
        {"", Unreachable, ""},
    };
    for (const auto& [answer, outcome, cause] : cases) {
        SCOPED_TRACE(answer.toStdString());
        gateway.script = [bytes = answer](const Request& request) { request.endWith(bytes); };
        call();
        clock.settle();
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(outcome));
        EXPECT_TRUE(cause.isEmpty() || lastError.startsWith(cause)) << lastError.toStdString();
        // One request even when the answer was lost: the gateway may already have carried out the
        // call, and sending it again could do so twice.
        EXPECT_EQ(std::exchange(gateway.requests, {}).size(), 1);
    }
}

TEST_F(Remoting, ACallWaitsForTheOneBeforeWhichFailsAfterThirtySilentSeconds) {
    for (int number = 0; number < 10; ++number)
        call({number});
    ASSERT_TRUE(waitUntil([&] { return !gateway.requests.isEmpty(); }));
    clock.setPatience(200ms);
    clock.advance(29s);
    EXPECT_EQ(gateway.requests.size(), 1);
    EXPECT_TRUE(outcomes.isEmpty());

    // This comes too late for the first request, which has already arrived and stays unanswered
    // until it fails. The nine calls queued behind it are sent afterwards, in the order they were
    // made, and get their results.
    gateway.script = [](const Request& request) { request.answer(sample("scalars")); };
    ASSERT_TRUE(clock.advanceUntil([&] { return !outcomes.isEmpty(); }, 1s));
    ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 10; }));
    EXPECT_EQ(outcomes, QList{Unreachable} + QList<RemotingAnswer::Outcome>(9, Result));
    ASSERT_EQ(gateway.requests.size(), 10);
    for (int number = 0; number < 10; ++number)
        EXPECT_EQ(gateway.requests[number].body, writeRemotingRequest("sorvanev2.getPlaylist", {number}));
}

TEST_F(Remoting, AGatewayThatTricklesItsAnswerIsUnreachableAsOneThatIsSilent) {
    const struct {
        const char* what;
        qint64 piece;
        Milliseconds step;
        Milliseconds failsAfter;
    } cases[] = {{"a byte every 5 s", 1, 5s, 30s}, {"32 KiB every 29 s", 32 << 10, 29s, 60s}};
    // Announces 8 MiB, which neither case comes near: at 32 KiB every 29 s it would take 256
    // pieces and more than two hours. Single bytes gain no time over silence, while the larger
    // pieces put the failure off to 60 s but do not prevent it.
    gateway.script = [](const Request& request) { request.socket->write(ScriptedServer::head(8 << 20)); };
    clock.setPatience(0ms);
    for (const auto& [what, piece, step, failsAfter] : cases) {
        SCOPED_TRACE(what);
        outcomes.clear();
        // Requests of the earlier case stay in the list, so the new one is recognised by the
        // growing count.
        const qsizetype before = gateway.requests.size();
        call();
        ASSERT_TRUE(waitUntil([&] { return gateway.requests.size() > before; }));
        Trickle trickle(gateway, clock);
        ASSERT_TRUE(trickle.send({}));
        EXPECT_EQ(trickle.every(step, piece, [&] { return !outcomes.isEmpty(); }), failsAfter);
        EXPECT_THAT(outcomes, ElementsAre(Unreachable));
    }
}

TEST_F(Remoting, AConnectionThatTheGatewayKeepsOpenIsNotReliedOn) {
    // It answers the first request of each connection and offers to keep it; then the connection is dead.
    QSet<QTcpSocket*> used;
    // A second request on the same connection is cut off, and as a call is not repeated, it would
    // end as Unreachable. Two results from two requests therefore mean that the second call did
    // not use the connection on offer.
    gateway.script = [&](const Request& request) {
        if (used.contains(request.socket))
            return request.socket->abort();
        used.insert(request.socket);
        const QByteArray body = sample("scalars");
        request.socket->write(ScriptedServer::head(body.size(), 200, "Connection: keep-alive\r\n") + body);
    };
    call();
    call();
    clock.settle();
    EXPECT_THAT(outcomes, ElementsAre(Result, Result));
    EXPECT_EQ(gateway.requests.size(), 2);
}

TEST_F(Remoting, SendsNothingInTheClear) {
    ScriptedServer plain;
    // This server has no certificate, so the call has to fail before any part of the request is
    // sent.
    client.emplace(http, plain.address());
    call({"password"});
    clock.settle();
    EXPECT_THAT(outcomes, ElementsAre(Unreachable));
    EXPECT_TRUE(plain.requests.isEmpty());
}

TEST_F(Remoting, AHandlerMayDestroyTheClient) {
    gateway.script = [](const Request& request) { request.answer(sample("scalars")); };
    // The client is destroyed while it is still delivering this answer. The call queued behind it
    // goes with it: its handler is not run, even after a minute, which is longer than the time
    // limit for silence.
    client->call("sorvanev2.first", {}, [this](const RemotingAnswer&) { client.reset(); });
    call();
    clock.advance(1min);
    EXPECT_FALSE(client);
    EXPECT_TRUE(outcomes.isEmpty());
}

} // namespace
} // namespace tessarune::test
