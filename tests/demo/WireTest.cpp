/*
 * Talks to the service over real connections: remoting calls go through the gateway, files and
 * scripts through HTTP, with the service's CA file given to the client. The fixture's await turns
 * the callback style of both clients into calls that return their result. Direct calls inherited
 * from ServiceTest reach the same service, so a test can prepare or verify over one route what it
 * does over the other.
 */
#include "demo/ServiceTest.h"

#include "demo/Files.h"
#include "demo/web/Scripts.h"
#include "platform/Json.h"
#include "platform/amf/RemotingClient.h"
#include "platform/http/HttpClient.h"
#include "support/SimulatedClock.h"

#include <QCryptographicHash>
#include <QTcpSocket>

namespace tessarune::demo {
namespace {

using namespace testing;
using Outcome = RemotingAnswer::Outcome;
using test::waitUntil;

/// The service as the player's own clients see it.
class Wire : public ServiceTest {
protected:
    // The callback writes into a local variable, so it must not run after await has returned. What
    // start returns is held until the wait ends. If no answer comes in time, the test is marked as
    // failed and a default Result is returned, so the caller still goes on.
    template <typename Result>
    static Result await(const auto& start) {
        std::optional<Result> outcome;
        [[maybe_unused]] const auto handle = start([&](const Result& result) { outcome = result; });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(Result());
    }

    RemotingAnswer remote(const QString& method, const ValueList& arguments = {}) {
        // The trailing 0 gives await a value to hold, whatever the gateway call itself returns.
        return await<RemotingAnswer>(
            [&](auto done) { return gateway.call("sorvanev2." + method, arguments, done), 0; });
    }
    HttpResult fetch(const QString& address) {
        return await<HttpResult>([&](auto done) { return http.get(address, done); });
    }
    HttpResult get(const QString& path) { return fetch(service.settings().urlWeb + path); }
    Value upload(const QString& script, const QString& file) {
        return json(await<HttpResult>(
            [&](auto done) { return http.upload(service.settings().urlWeb + script, "Filedata", file, {}, done); }));
    }
    // A body that is not JSON becomes an empty Value, so the comparison in the test fails instead
    // of the parsing.
    static Value json(const HttpResult& result) { return Json::read(result.body).value_or(Value()); }

    // Keep this order: http is built with the clock, and the gateway with http. Members are
    // constructed from top to bottom and destroyed in reverse, so neither outlives what it uses.
    test::SimulatedClock clock;
    HttpClient http{clock, service.settings().caFile};
    RemotingClient gateway{
        http, QString("https://127.0.0.1:%1/amfphpv2/gateway.php").arg(service.settings().serviceHost.port)};
};

TEST_F(Wire, TheGatewayAnswersRecordsAndFailsAsTold) {
    EXPECT_EQ(remote("checkGateway").value["code"], "OK");
    EXPECT_THAT(remote("loadCCSecours", {DemoShop::ID}).value["result"]["dirs"].toList(),
                ElementsAre("Lounge", "Jazz"));
    EXPECT_EQ(service.calls("loadCCSecours").last().arguments, ValueList{DemoShop::ID});
    EXPECT_EQ(remote("noSuchMethod").outcome, Outcome::Fault);
    // The method exists but gets no argument, which is a fault as much as an unknown name.
    EXPECT_EQ(remote("delCCVol").outcome, Outcome::Fault);

    // Each attempt aims at the same row, 11001, which must survive the first four, whatever way
    // they fail.
    const auto deletion = [&] { return remote("delCCVol", {11001}); };
    service.refuse("delCCVol");
    EXPECT_EQ(deletion().value["code"], "ERR");
    service.fault("delCCVol");
    EXPECT_EQ(deletion().outcome, Outcome::Fault);
    service.answerNotAmf("delCCVol");
    EXPECT_EQ(deletion().outcome, Outcome::NotAmf);
    // The arranged answers are cleared first, so that the next failure comes from the absent
    // service alone.
    service.restoreAll();
    service.goAway();
    EXPECT_EQ(deletion().outcome, Outcome::Unreachable);
    EXPECT_FALSE(service.database().volumePoints.find(11001).isEmpty());

    service.comeBack();
    service.cut("");
    // To the client this looks the same as an absent service, yet the row is gone afterwards: the
    // call was carried out and only its answer was lost. Unreachable therefore does not prove that
    // nothing changed.
    EXPECT_EQ(deletion().outcome, Outcome::Unreachable);
    EXPECT_TRUE(service.database().volumePoints.find(11001).isEmpty());
}

TEST_F(Wire, WhatIsStalledGoesOnWhenReleasedAndFailsWhenTheServiceGoesAway) {
    const QString address = service.serveGenerated("big.bin", 300'000);
    // The round that ends with goAway has to come last, because the service is not brought back.
    for (const bool released : {true, false}) {
        service.stall("checkGateway");
        service.stallPath("big", 100'000);
        std::optional<Outcome> call;
        std::optional<HttpResult> transfer;
        gateway.call("sorvanev2.checkGateway", {}, [&](const RemotingAnswer& answer) { call = answer.outcome; });
        const HttpTransfer running = http.get(address, [&](const HttpResult& result) { transfer = result; });
        // Both requests must have reached the service before it releases or leaves; otherwise one
        // could arrive later and miss what is being tested.
        ASSERT_TRUE(waitUntil([&] { return service.stalled() == 2; }));

        released ? service.release() : service.goAway();
        ASSERT_TRUE(waitUntil([&] { return call && transfer; }));
        EXPECT_EQ(call, released ? Outcome::Result : Outcome::Unreachable);
        // The body must be complete when released and incomplete when the service went away, so
        // one comparison covers both rounds.
        EXPECT_EQ(transfer->body.size() == 300'000, released);
    }
}

TEST_F(Wire, WhatTricklesComesAByteAtEachBeatAndWholeWhenReleased) {
    service.serveGenerated("big.bin", 300'000);
    service.tricklePath("big", 1000);
    service.trickle("checkGateway");
    std::optional<Outcome> call;
    gateway.call("sorvanev2.checkGateway", {}, [&](const RemotingAnswer& answer) { call = answer.outcome; });
    // A raw socket shows the body as it grows, whereas the HttpClient callback used here reports a
    // finished transfer.
    QTcpSocket socket;
    const QUrl web(service.settings().urlWeb);
    socket.connectToHost(web.host(), quint16(web.port()));
    socket.write("GET /big.bin HTTP/1.1\r\nHost: " + web.authority().toUtf8() + "\r\n\r\n");
    QByteArray received;
    const auto hasBody = [&](qint64 size, Milliseconds limit = 30s) {
        return waitUntil(
            [&] {
                received += socket.readAll();
                // What follows the blank line is the body. If that line starts at index 200, 1204
                // received bytes hold 200 of headers, 4 of separator and 1000 of body.
                return received.size() - received.indexOf("\r\n\r\n") - 4 >= size;
            },
            limit);
    };
    ASSERT_TRUE(hasBody(1000));
    for (const qint64 size : {1001, 1002, 1003}) {
        // Without a beat the next byte must not come, so this wait is expected to run out; its
        // short limit keeps the test quick.
        EXPECT_FALSE(hasBody(size, 200ms));
        service.beat();
        ASSERT_TRUE(hasBody(size));
    }
    // The three beats also went to the gateway call, whose answer must still be incomplete.
    EXPECT_FALSE(call);

    service.release();
    EXPECT_TRUE(hasBody(300'000));
    EXPECT_TRUE(waitUntil([&] { return call.has_value(); }));
    EXPECT_EQ(call, Outcome::Result);
}

TEST_F(Wire, TheWebServerHasWhatTheGatewayNamesAndNothingOutsideItsTree) {
    for (const Value& entry : playlist({{"hour", 15}, {"wanted_duration", 900}})["playlist"].toList())
        EXPECT_EQ(fetch(entry["url"].toText()).body.size(), entry["MED_SIZE"].toInt());
    // A JPEG file starts with the bytes FF D8.
    EXPECT_THAT(get("php_image.php?hash=" + service.catalogue().track(1001)->md5).body.toStdString(),
                StartsWith("\xFF\xD8"));
    // The first two paths name the same picture, once with Latin-1 escapes such as %E9 and once
    // with the accents themselves. The last one shows that a query after the file name does not
    // get in the way.
    for (const char* path :
         {"medias/sorvane/ambiances/styles/360x160v2/vari%E9t%E9%20fran%E7aise.jpg",
          "medias/sorvane/ambiances/styles/360x160v2/variété française.jpg",
          "medias/perso_clients/101/perso_logo_veille.png", "updates/update_tq_sorvane_android.xml?7"})
        EXPECT_EQ(get(path).status, 200) << path;
    // A missing file, a folder and paths that climb out with an encoded slash all get the same
    // 404.
    for (const char* path : {"medias/perso_clients/101/perso_logo.jpg", "medias/", "medias/..%2F..%2Fcatalogue.json",
                             "medias/mp3_clients/..%2F..%2F..%2Fkey.pem"})
        EXPECT_EQ(get(path).status, 404) << path;
    // %u0153 becomes œ, %20 a space and %E9 é, while the plus sign stays as it is.
    EXPECT_EQ(decodePath("c%u0153ur%20%E9+"), "cœur é+");
}

TEST_F(Wire, ARecordingIsUploadedOnceAndDeletedWithTheRightHash) {
    // An existing recording serves as the file to upload, so its known duration can be compared
    // with the one the script measures.
    const Record original = service.database().recordings.find(501);
    const QString file =
        service.catalogue().filePath("web/medias/" + text(original, "MED_BASEDIR") + text(original, "MED_NAME"));
    // The address ends with the upload code, so appending "0" is enough to make the code wrong.
    const QString script =
        QString("medias/mp3_clients/upload_mp3_message.php?login=demo&file=") + DemoShop::UPLOAD_CODE;
    EXPECT_EQ(upload(script + "0", file)["details"], "bad upload code");
    EXPECT_EQ(upload(script, service.settings().caFile)["details"], "not an MP3 file");

    const Value stored = upload(script, file);
    const QString md5 = QCryptographicHash::hash(readFile(file), QCryptographicHash::Md5).toHex();
    // The folder is named after the first two digits of the md5: a hash starting with "ab" goes to
    // mp3_clients/message/ab/.
    const QString folder = "mp3_clients/message/" + md5.left(2) + '/';
    EXPECT_EQ(stored["md5"], md5);
    EXPECT_NEAR(stored["duration"].toInt(), original["MED_DURATION"].toInt(), 1);
    ok("customerMsgAdd", Record{{"clientid", DemoShop::CLIENT_ID}, {"basedir", folder}, {"name", md5 + ".mp3"}});
    EXPECT_EQ(upload(script, file)["details"], "file already exist");

    const auto remove = [&](const QString& hash, const QString& name) {
        return json(
            get("medias/mp3_clients/delete_mp3_message.php?login=demo&hash=" + hash + "&mp3hash=" + name))["code"];
    };
    // Each refused deletion has one thing wrong: first the hash belongs to another login, then the
    // name leaves the folder. The file is read back afterwards to show that neither touched it.
    EXPECT_EQ(remove(requestHash("other"), md5 + ".mp3"), "ERR");
    EXPECT_EQ(remove(requestHash("demo"), "../" + md5 + ".mp3"), "ERR");
    EXPECT_EQ(get("medias/" + folder + md5 + ".mp3").body, readFile(file));
    EXPECT_EQ(remove(requestHash("demo"), md5 + ".mp3"), "OK");
    EXPECT_EQ(get("medias/" + folder + md5 + ".mp3").status, 404);
}

TEST_F(Wire, ALogoGoesOnlyUnderItsOwnAccountAndName) {
    const QString file = service.catalogue().filePath("web/medias/sorvane/suggestions/300x170/101.jpg");
    const QString script = "medias/perso_clients/upload_perso.php?login=demo&";
    // The login is that of account 101, so account 102 is refused although the file name is
    // acceptable; the next line has the right account and a bad name.
    EXPECT_EQ(upload(script + "ccc_id=102&type=perso_logo.jpg", file)["code"], "ERR");
    EXPECT_EQ(upload(script + "ccc_id=101&type=../logo.jpg", file)["code"], "ERR");
    EXPECT_EQ(upload(script + "ccc_id=101&type=perso_logo.jpg", file)["code"], "OK");
    EXPECT_EQ(get("medias/perso_clients/101/perso_logo.jpg").body, readFile(file));

    get("medias/perso_clients/delete_perso.php?login=demo&ccc_id=101&type=perso_logo.jpg&hash=" + requestHash("demo"));
    // The answer to the deletion is not looked at; the 404 for a file that was served just before
    // is the proof.
    EXPECT_EQ(get("medias/perso_clients/101/perso_logo.jpg").status, 404);
}

} // namespace
} // namespace tessarune::demo
