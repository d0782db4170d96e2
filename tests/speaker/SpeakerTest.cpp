// Real time and a real sound server. On a busy machine the audio thread may miss a beat, so these tests ask for what a
// short gap cannot change.

#include "platform/amf/RemotingClient.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SystemSoundCard.h"
#include "platform/clock/SystemClock.h"
#include "platform/http/HttpClient.h"
#include "support/Mp3Files.h"
#include "support/PulseServer.h"
#include "support/Testing.h"
#include "support/demo/DemoService.h"

#include <QElapsedTimer>

#include <thread>

namespace tessarune::test {
namespace {

/// Whether a sine of that frequency sounds loud and clear somewhere in the recording.
bool sounds(const Recording& heard, double frequency) {
    // Steps through whole slices of 100 ms and leaves out what remains at the end: a recording of
    // 1 s is examined in nine slices, from 0 to 800 ms.
    for (Milliseconds at = 0ms; at + 100ms < heard.length(); at += 100ms) {
        if (heard.between(at, at + 100ms).amplitudeOf(frequency) > 0.35)
            return true;
    }
    return false;
}

/// How long after the recorder's start a sine of that frequency was first heard; nothing if it was not within a minute.
std::optional<Milliseconds> firstHeard(const PulseRecorder& recorder, double frequency) {
    const Recording heard = recorder.listen(1s);
    if (!sounds(heard, frequency))
        return std::nullopt;
    // The whole recording is used here, as the time counts from the recorder's start. firstSound()
    // is given no frequency, so the recorder has to start in silence for the time to belong to
    // this sine.
    return recorder.recording().firstSound();
}

// The sound server is shared by the tests of the process, while the card and the service are made
// anew for each test. http needs the service's certificate file and card needs clock and http, so
// the order of the members matters.
struct SpeakerTest : testing::Test {
    explicit SpeakerTest(PulseServer::Start start = PulseServer::Now) : server(PulseServer::ofThisProcess(start)) {}
    // A test may end, or fail, with the server stopped or the device unplugged. Both are put right
    // here for the next test.
    ~SpeakerTest() override {
        if (!server.isRunning())
            server.start();
        server.setPlugged(true);
    }

    // Turns the asynchronous call into a blocking one. Without an answer in time the result is an
    // empty Value, so callers have to check what they read from it.
    Value call(const QString& method, const Record& request) {
        const Endpoint host = service.settings().serviceHost;
        RemotingClient client(http, QString("https://%1:%2/amfphpv2/gateway.php").arg(host.host).arg(host.port));
        std::optional<Value> result;
        client.call("sorvanev2." + method, {request}, [&](const RemotingAnswer& answer) { result = answer.value; });
        return waitUntil([&] { return result.has_value(); }) ? *result : Value();
    }

    Recording track(const QString& address) {
        std::optional<QByteArray> file;
        const auto transfer = http.get(address, [&](const HttpResult& result) { file = result.body; });
        return waitUntil([&] { return file.has_value(); }) ? Recording::decode(*file) : Recording();
    }

    Shared<Sound> tone(double frequency) {
        return card.load(service.serve("tone.mp3", toneMp3({.length = 15s, .frequency = frequency})));
    }
    // Starting a sound yields no channel while there is no device, and that serves as the probe.
    // It is repeated until the answer is the one wanted, and no channel is kept.
    [[nodiscard]] bool waitForDevice(bool present) {
        const auto sound = card.load({});
        return waitUntil([&] { return (card.play(sound, 0ms, 1) != nullptr) == present; });
    }
    /// Whether a sound started now comes out of the device.
    bool isHeard() {
        const PulseRecorder recorder(server);
        // 700 Hz is a pitch the interrupted sounds of the tests do not have, so one of those
        // coming back is not taken for the new sound.
        const auto channel = card.play(tone(700), 0ms, 1);
        return sounds(recorder.listen(1s), 700);
    }

    PulseServer& server;
    DemoService service;
    SystemClock clock;
    HttpClient http{clock, service.settings().caFile};
    SystemSoundCard card{clock, http, SystemSoundCard::Output::Device};
};

TEST_F(SpeakerTest, ATrackOfTheDemoShopsPlaylistIsHeard) {
    service.musicOnly();
    const Value account = call("loadCCConfig", {{"login", demo::DemoShop::LOGIN}, {"pass", demo::DemoShop::PASSWORD}});
    const Value hour =
        call("getPlaylist", {{"ccc_id", account["result"]["CCC_ID"]}, {"date", "2026-03-02"}, {"hour", 10}});
    const QString address = hour["playlist"].toList().value(0)["url"].toText();
    ASSERT_THAT(address.toStdString(), testing::StartsWith("http://"));

    const PulseRecorder recorder(server);
    const auto sound = card.load(address);
    const auto channel = card.play(sound, 0ms, 0.5);
    const Recording heard = recorder.listen(5s);
    const Recording played = track(address);
    EXPECT_TRUE(heard.find(played));
    // The counterpart of the check above: a tone that was never played must not be found, or
    // finding the track would prove nothing.
    EXPECT_FALSE(heard.find(Recording::decode(toneMp3({.length = 1s}))));
    EXPECT_FALSE(sound->tags().songName.isEmpty());
}

TEST_F(SpeakerTest, AStallOfTheMainThreadIsNotHeard) {
    const PulseRecorder recorder(server);
    const auto sound = tone(440);
    // The file has to be there in full first, as nothing can be received on this thread while it
    // is blocked below.
    ASSERT_TRUE(waitUntil([&] { return sound->hasEnded(); }));
    const auto channel = card.play(sound, 0ms, 1);
    ASSERT_GT(recorder.listen(0s).peak(), 0);

    const Milliseconds from = recorder.length();
    // Sleeping keeps the event loop of this thread from running, which is the stall itself. The
    // loop ends once 4 s more are recorded, or after 600 looks of 50 ms, about 30 s; the length is
    // checked below for that case.
    for (int look = 0; look < 600 && recorder.length() < from + 4s; ++look)
        std::this_thread::sleep_for(50ms);
    const Recording duringTheStall = recorder.recording().between(from, from + 4s);
    EXPECT_EQ(duringTheStall.length(), 4s);
    // Sound in the last 2 s shows that the audio did not merely live on what was buffered when the
    // stall began.
    EXPECT_GT(duringTheStall.last(2s).peak(), 0.35);
    EXPECT_LT(duringTheStall.longestSilence(), 1s);
    RecordProperty("longestSilenceMs", static_cast<int>(duringTheStall.longestSilence().count()));
}

TEST_F(SpeakerTest, TheNextSoundPlaysOnADeviceThatHasComeBack) {
    for (int round = 0; round < 2; ++round) {
        // Played at volume 0, so it adds nothing to what isHeard() records. Waiting for its
        // position to move makes sure that the device is lost in the middle of a sound.
        const auto interrupted = card.play(tone(440), 0ms, 0);
        ASSERT_TRUE(waitUntil([&] { return interrupted->position() > 0ms; }));
        server.setPlugged(false);
        ASSERT_TRUE(waitForDevice(false));
        server.setPlugged(true);
        ASSERT_TRUE(waitForDevice(true));
        EXPECT_TRUE(isHeard());
    }
}

TEST_F(SpeakerTest, TheSoundComesBackWithTheSoundServerByItself) {
    // This one channel must come back in both rounds: nothing starts the tone again after the
    // server does.
    const auto interrupted = card.play(tone(440), 0ms, 1);
    ASSERT_TRUE(sounds(PulseRecorder(server).listen(1s), 440));
    for (int round = 0; round < 2; ++round) {
        server.stop();
        ASSERT_TRUE(waitForDevice(false));
        // Longer than any single retry would bridge.
        (void)waitUntil([] { return false; }, 5s);
        server.start();
        const PulseRecorder recorder(server);
        const std::optional<Milliseconds> back = firstHeard(recorder, 440);
        ASSERT_TRUE(back) << round;
        EXPECT_LT(*back, 5s) << round;
        RecordProperty("backAfterMs" + std::to_string(round), static_cast<int>(back->count()));
    }
}

TEST_F(SpeakerTest, TheSoundFollowsTheDefaultDevice) {
    server.addDevice("other");
    const auto channel = card.play(tone(440), 0ms, 1);
    ASSERT_TRUE(sounds(PulseRecorder(server).listen(1s), 440));
    for (const QString device : {"other", "out"}) {
        // Records from the device that is about to become the default, and before the switch, so
        // the time measured includes the whole move. The second round goes back from "other" to
        // "out".
        const PulseRecorder recorder(server, device);
        server.setDefaultDevice(device);
        const std::optional<Milliseconds> moved = firstHeard(recorder, 440);
        ASSERT_TRUE(moved) << device.toStdString();
        EXPECT_LT(*moved, 5s) << device.toStdString();
    }
}

/// The card starts before any sound server, as a player may at boot.
struct SpeakerTestWithoutServer : SpeakerTest {
    SpeakerTestWithoutServer() : SpeakerTest(PulseServer::Later) {}
};

TEST_F(SpeakerTestWithoutServer, TheSoundServerIsPlayedToOnceItHasStarted) {
    // The card already exists here, and this makes sure that it finds no device before the server
    // starts.
    ASSERT_TRUE(waitForDevice(false));
    (void)waitUntil([] { return false; }, 2s);
    server.start();
    QElapsedTimer sinceStart;
    sinceStart.start();
    ASSERT_TRUE(waitForDevice(true));
    // The card has to find the server by itself within 5 s, as it was made before there was one.
    EXPECT_LT(sinceStart.elapsed(), 5000);
    EXPECT_TRUE(isHeard());
}

} // namespace
} // namespace tessarune::test
