/*
 * Sends commands to a shop's player through a demo broker and compares three results: what the
 * player does, what it publishes back, and what it reports to the service's log. A message is
 * read, its key is judged, and an accepted command is announced as `MQTT_MSG_IN` before the tests
 * look at its effect. Wrong keys start a growing wait, and reports are limited to one a minute, so
 * many tests must move the clock between messages. The last tests cover the connection itself:
 * retries, account changes, credentials and the broker's certificate.
 */
#include "controllers/MQTTControl.h"
#include "controllers/remote/IncomingMessage.h"
#include "controllers/remote/ReportBudget.h"
#include "demo/data/Table.h"
#include "demo/net/Broker.h"
#include "demo/net/Certificate.h"
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/Radio.h"
#include "models/ServerPlaylistItem.h"
#include "platform/Json.h"
#include "support/Mp3Files.h"
#include "support/rig/RemoteApp.h"
#include "support/rig/Shop.h"

#include <QTemporaryDir>

namespace tessarune::test {
namespace {

using demo::DemoShop::MQTT_KEY;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char ATTEMPT[] = "Connexion au serveur MQTT en cours";
constexpr char CONNECTED[] = "Connecté au serveur MQTT";

class RemoteControl : public testing::Test {
protected:
    RemoteControl() {
        shop.service.musicOnly();
        shop.service.setAccount({{"CCC_MQTT_EN", true}});
    }

    void startMusic() {
        shop.playMusic();
        app.takePublications();
    }

    /// The publications since the last look, each as its topic and its JSON as sent.
    QStringList published() {
        QStringList lines;
        for (const RemoteApp::Publication& publication : app.takePublications())
            lines.append(publication.topic + ' ' + publication.payload);
        return lines;
    }

    // Takes the publications away, so a second call sees only newer ones. A failed `EXPECT` does
    // not stop the test, and `value(0)` then yields an empty publication where an index would be
    // out of range.
    Record onlyPublication() {
        const auto all = app.takePublications();
        EXPECT_THAT(all, SizeIs(1));
        EXPECT_EQ(all.value(0).topic, "/out");
        return all.value(0).message;
    }

    /// What the player has sent to the service's log, as "type: message".
    QStringList remoteLog() const {
        QStringList lines;
        for (const demo::RemoteCall& call : shop.service.calls("logMQTT"))
            lines.append(call.arguments[0]["type"].toText() + ": " + call.arguments[0]["msg"].toText());
        return lines;
    }

    // Members are built in the order of declaration and destroyed in reverse, so `shop` has to
    // stay first: those below are made from it.
    Shop shop;
    RemoteApp app{shop};
    RadioCore& core = shop.core();
    Boxplay& player = shop.player();
    MQTTControl& remote = shop.engine().remoteControl();
    // Counts accepted commands, which is not the same as commands with an effect: an unknown name
    // counts, and so does `fullinfo` under a wrong key. A volume that cannot be read, or a step
    // beyond either end, does not.
    Recorded<Value> obeyed{remote, RadioEvents::MQTT_MSG_IN};
};

TEST_F(RemoteControl, DrivesTheTransportAndReportsTheState) {
    startMusic();
    // Each step gives the command, then the expected mute and pause. The state carries over from
    // step to step, so the order matters: the mute commands in the second and third find the
    // player still paused.
    const QList<std::tuple<QString, QString, QString>> steps{
        {"pause", "false", "true"}, {"muteOn", "true", "true"},  {"muteOff", "false", "true"},
        {"play", "false", "false"}, {"mutesw", "true", "false"}, {"mutesw", "false", "false"},
    };
    for (const auto& [command, mute, pause] : steps) {
        app.command(command);
        EXPECT_THAT(published(),
                    ElementsAre(QString(R"(/out/state {"type":"state","pause":%2,"mute":%1})").arg(mute, pause)));
        EXPECT_EQ(shop.card().playing().isEmpty(), pause == "true");
        EXPECT_EQ(shop.card().globalLevel() == 0, mute == "true");
    }

    shop.clock.advance(3s);
    app.command("previous");
    EXPECT_EQ(shop.card().playing().value(0).position, 0ms);

    app.command("no such command");
    EXPECT_FALSE(shop.device().runtime.exited);
    app.command("exit");
    EXPECT_TRUE(shop.device().runtime.exited);

    // The three beyond the steps are `previous`, the unknown command and `exit`.
    ASSERT_EQ(obeyed.count(), steps.size() + 3);
    EXPECT_EQ(obeyed.payloads.last(), Value(Record{{"cmd", "exit"}, {"k1", MQTT_KEY}}));
    EXPECT_EQ(obeyed.callers.last(), &remote);
    EXPECT_THAT(shop.logged(MQTT_KEY), IsEmpty());
    EXPECT_THAT(shop.logged(R"(Publish:wqv/demo/shops/101/in:{"cmd":"exit","k1":"***"})"), SizeIs(1));
}

TEST_F(RemoteControl, PublishesFadesLoadsAndTheFullState) {
    // Each is compared as sent, members in their order.
    const auto onlyPayload = [this] {
        const auto all = app.takePublications();
        EXPECT_THAT(all, SizeIs(1));
        EXPECT_EQ(all.value(0).topic, "/out");
        return all.value(0).payload;
    };
    const auto message = [](const char* type, const QList<Record>& parts) {
        Record whole{{"type", type}};
        for (const Record& part : parts)
            whole = demo::joined(whole, part);
        return Json::write(whole);
    };
    // The members are compared as text, so their order here is part of the expectation. `time` is
    // passed in because it differs: the start of the track for a load, the present moment for a
    // fade or the full state.
    const auto track = [](const QueueItem& entry, const QDateTime& time) {
        return Record{{"time", time.toMSecsSinceEpoch()},
                      {"artist", entry.artist},
                      {"label", entry.label},
                      {"duration", entry.duration},
                      {"hash", entry.media->md5}};
    };
    const auto state = [this] { return Record{{"pause", player.isPaused()}, {"mute", false}, {"volmp3", 0.8}}; };

    shop.logIn();
    // `fullinfo` needs a key member but not the right key. Before the player is shown nothing
    // plays, so the track part has neither `time` nor `hash`.
    app.send(R"({"cmd":"fullinfo","k1":""})");
    const Record noPlaylist{{"play_type", ""}, {"played_name", ""}, {"grid_item", ""}};
    EXPECT_EQ(onlyPayload(),
              message("fullinfo", {noPlaylist, {{"artist", ""}, {"label", ""}, {"duration", 0}}, state()}));

    shop.showPlayer();
    const Shop::Heard first = shop.nextHeard();
    const Record playlist{{"play_type", "BASIC_SUGGESTION"},
                          {"played_name", core.playlistActual->played_name},
                          {"grid_item", core.getGridItemName(core.playlistActual.get())}};
    EXPECT_EQ(app.takePublications().value(0).payload, message("loadsound", {track(first, first.at), playlist}));

    app.command("next");
    ASSERT_TRUE(shop.clock.advanceUntil([this] { return !player.isPlaying(); }));
    EXPECT_EQ(onlyPayload(), message("fadeout", {track(first, shop.clock.now())}));

    const Shop::Heard second = shop.nextHeard(2s);
    app.command("pause");
    app.takePublications();
    app.send(R"({"cmd":"fullinfo","k1":"any key will do"})");
    EXPECT_EQ(onlyPayload(), message("fullinfo", {playlist, track(second, shop.clock.now()), state()}));
    EXPECT_EQ(obeyed.count(), 4);

    remote.publish_volume({{"type", "volume"}, {"vol_mp3", 0.5}});
    EXPECT_THAT(published(), ElementsAre(R"(/out/volume {"type":"volume","vol_mp3":0.5})"));
}

TEST_F(RemoteControl, NamesWhatAnHourOfAGridPlays) {
    shop.logIn();
    const auto nameOf = [this](const char* kind, int id) {
        ServerPlaylistItem playlist;
        playlist.play_sous_type = kind;
        playlist.sous_type_played_id = id;
        return core.getGridItemName(&playlist);
    };
    EXPECT_EQ(nameOf("RADIO", core.listRadiosForActivity.at(2)->id), core.listRadiosForActivity.at(2)->name);
    EXPECT_EQ(nameOf("AMBIANCE", core.listAmbiances.at(1)->id), core.listAmbiances.at(1)->label);
    EXPECT_EQ(nameOf("RUZIZI", core.listRuZizis.at(1)->id), core.listRuZizis.at(1)->name);
    // Each kind is looked up in its own list: a genre's id under `RADIO` finds nothing, and the
    // result is an empty name.
    EXPECT_EQ(nameOf("RADIO", core.listRadiosGenre.at(0)->id), "");
    EXPECT_EQ(nameOf("", core.listRuZizis.at(1)->id), "");
}

TEST_F(RemoteControl, SetsAndStepsTheVolume) {
    startMusic();
    app.command("vol", {{"value", "0.35"}});
    EXPECT_EQ(player.volMp3s(), 0.35);
    EXPECT_EQ(wireForm(shop.lastRequest("updateCCConfigVols")["vol_mp3"]), wireForm(0.35));
    app.command("vol", {{"value", 3}});
    EXPECT_EQ(player.volMp3s(), 1);

    // None of these may pass for a number. If `false` or the list were read as 0, the volume would
    // drop from the 1 that 3 was cut down to.
    for (const Value& unreadable : ValueList{{}, "", " ", "loud", "NaN", "inf", "1e999", false, ValueList{0}})
        app.command("vol", {{"value", unreadable}});
    app.command("vol+");
    EXPECT_EQ(player.volMp3s(), 1);
    EXPECT_EQ(obeyed.count(), 2);

    // Ten steps of 0.1 lead from 1 to 0, and the eleventh changes nothing, hence 2 + 10 + 1
    // accepted commands. The comparison with 0 is exact, so rounding errors must not pile up:
    // plain repeated subtraction of 0.1 would leave a tiny remainder. Steps are not sent to the
    // service; its two calls come from `vol`.
    for (int step = 0; step < 11; ++step)
        app.command("vol-");
    EXPECT_EQ(player.volMp3s(), 0);
    app.command("vol+");
    EXPECT_EQ(player.volMp3s(), 0.1);
    EXPECT_EQ(obeyed.count(), 2 + 10 + 1);
    EXPECT_THAT(shop.service.calls("updateCCConfigVols"), SizeIs(2));
}

TEST_F(RemoteControl, ChoosesWhatPlays) {
    startMusic();
    const QList<std::tuple<QString, int, QString>> choices{
        {"playGenreId", core.listRadiosGenre.at(1)->id, "BASIC_GENRE"},
        {"playSuggestionId", core.listRadiosForActivity.at(3)->id, "BASIC_SUGGESTION"},
        {"playAmbianceId", core.listAmbiances.at(1)->id, "BASIC_AMBIANCE"},
        {"playRuziziId", core.listRuZizis.at(1)->id, "BASIC_RUZIZI"},
        {"playGridId", core.cc_models->lstModelsGroupes.at(0)->id, "GRID_MODEL"},
    };
    for (const auto& [command, id, mode] : choices) {
        // The id goes out as text with a fraction, which must be cut off and not rounded: an id of
        // 203 sent as `203.9` still means 203.
        app.command(command, {{"value", QString::number(id) + ".9"}});
        shop.nextHeard(4s);
        EXPECT_EQ(core.playlistActual->play_type, mode);
        EXPECT_EQ(core.playlistActual->played_id, id);
        shop.clock.advance(3s);
    }

    app.takePublications();
    shop.service.serve("medias/Un été.mp3", silentMp3(20s));
    // The accents are escaped as single Latin-1 bytes, `%E9` for é, where UTF-8 would need two.
    // The player has to find the file all the same and publish its decoded name, without the
    // extension, as the hash. An address outside `urlWeb` is refused and reported.
    const QString address = shop.settings.urlWeb + "medias/Un%20%E9t%E9.mp3";
    app.command("playMedia", {{"src", "http://elsewhere.example/a.mp3"}, {"label", "Foreign"}});
    app.command("playMedia", {{"src", address}, {"label", "Asked for"}, {"duration", 20}, {"type", "mp3"}});
    EXPECT_EQ(shop.nextHeard(4s).label, "Asked for");
    const Record load = app.takePublications().value(1).message;
    EXPECT_EQ(load["hash"], Value("Un été"));
    EXPECT_TRUE(load.contains("artist") && load["artist"].isNone());
    EXPECT_THAT(remoteLog(), ElementsAre("source: source err"));

    const int media = shop.heard.first().media->id;
    for (const Value& blacklist : ValueList{true, false, "true", "false"}) {
        app.command("blacklistMedia", {{"med_id", QString::number(media)}, {"blacklist", blacklist}});
        EXPECT_EQ(core.cconfig->getBlacklistFor(media), blacklist.toText() == "true");
    }
    EXPECT_THAT(shop.service.calls("updateBlacklist"), SizeIs(4));
}

TEST_F(RemoteControl, AnswersAWrongKeyAndReportsItFromTheSecondOn) {
    startMusic();
    app.send(R"({"cmd":"pause","k1":"neighbour"})");
    const Record first = onlyPublication();
    EXPECT_EQ(first["type"], Value("crc"));
    EXPECT_THAT(first["hash"].toText().toStdString(),
                testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_THAT(remoteLog(), IsEmpty());

    core.cconfig->mqtt_k1 = "";
    // The first wrong key makes the player ignore commands for one second; without this step the
    // second message would get no answer and would not be counted.
    shop.clock.advance(1s);
    app.send(R"({"cmd":"pause","k1":""})");
    EXPECT_NE(onlyPublication()["hash"], first["hash"]);
    EXPECT_THAT(remoteLog(),
                ElementsAre("k1: erreur K1 nbr:2<br>Soit il y a 2 Voredured pour 1 player ou bien tentative "
                            "de hack. Une valeur trop élevée de nbr signifie une tentative de piratage"));
    EXPECT_FALSE(player.isPaused());
    EXPECT_EQ(obeyed.count(), 0);
    EXPECT_THAT(shop.logged("Publish: K1 error"), SizeIs(2));
    EXPECT_THAT(shop.logged("neighbour"), IsEmpty());
}

TEST_F(RemoteControl, AWrongKeyMakesEveryCommandWaitEverLonger) {
    startMusic();
    const auto wrongKey = [this] { app.send(R"({"cmd":"pause","k1":"guess"})"); };
    // Tracks go on loading and fading meanwhile.
    const auto answers = [this] {
        return std::ranges::count_if(app.takePublications(), [](const RemoteApp::Publication& publication) {
            return publication.message["type"] == Value("crc");
        });
    };

    // All fifty arrive at the same instant: the first is answered and starts the wait, the other
    // 49 are ignored. The right key is ignored too while the wait lasts, but `fullinfo` is still
    // answered.
    for (int count = 0; count < 50; ++count)
        wrongKey();
    app.command("pause");
    EXPECT_FALSE(player.isPaused());
    EXPECT_EQ(answers(), 1);
    app.send(R"({"cmd":"fullinfo","k1":"guess"})");
    EXPECT_EQ(onlyPublication()["type"], Value("fullinfo"));
    EXPECT_THAT(remoteLog(), IsEmpty());

    // Each delay is told by the first wrong key that is answered again. Before the first, 49 wrong keys, the right
    // one and the first probe were ignored.
    const QList<Milliseconds> delays{1s, 2s, 4s, 8s, 16s, 16s, 16s};
    // The wait doubles from 1 s and stops growing at 16 s. The probe 100 ms before the end must
    // not lengthen it, or the next one would go unanswered.
    for (const Milliseconds delay : delays) {
        shop.clock.advance(delay - 100ms);
        wrongKey();
        EXPECT_EQ(answers(), 0) << delay.count();
        shop.clock.advance(100ms);
        wrongKey();
        EXPECT_EQ(answers(), 1) << delay.count();
    }
    // A report a minute: the one of the second wrong key, then the one of a minute later, which tells the commands
    // ignored and the reports held back since.
    const QStringList complaints = remoteLog();
    // Wrong keys are answered after 1, 3, 7, 15, 31, 47 and 63 s. The report at 1 s uses up the
    // minute, so the five from 3 s to 47 s are held back and the one at 63 s goes out. It is the
    // eighth counted key, the first of all plus these seven, and the six early probes since the
    // last report are its ignored commands.
    ASSERT_THAT(complaints, SizeIs(2));
    EXPECT_THAT(complaints[0].toStdString(),
                testing::MatchesRegex("k1: erreur K1 nbr:2<br>.*piratage<br>commandes ignorées après une clé K1 "
                                      "erronée: 51"));
    EXPECT_THAT(complaints[1].toStdString(),
                testing::MatchesRegex("k1: erreur K1 nbr:8<br>.*piratage<br>commandes ignorées après une clé K1 "
                                      "erronée: 6<br>rapports non envoyés: 5"));

    app.command("pause");
    EXPECT_FALSE(player.isPaused());
    shop.clock.advance(16s);
    app.command("pause");
    EXPECT_TRUE(player.isPaused());
    EXPECT_EQ(obeyed.count(), 2);
    app.takePublications();

    // The right key has ended the long wait, so the next wrong one starts again at 1 s and `play`
    // is obeyed after that second.
    wrongKey();
    shop.clock.advance(1s);
    app.command("play");
    EXPECT_FALSE(player.isPaused());
    // The accepted key does not reset this count, and ignored messages are not in it: 1 + 7 + 1 =
    // 9.
    EXPECT_EQ(core.k1_error_count, 1 + delays.size() + 1);
}

TEST_F(RemoteControl, ASenderOfWrongKeysMutesTheRemoteOnlyWhileItSends) {
    startMusic();
    // Seven minutes of wrong keys, two a second, while the shop's application sends its command every 6 s.
    const auto shopAsks = [&](Milliseconds now) {
        if (now % 6s == 0ms)
            app.command(obeyed.count() % 2 ? "muteOff" : "muteOn");
    };
    Milliseconds now = 0ms;
    for (; now < 7min; now += 500ms) {
        // Sent ahead of the shop's command in every round, so whenever a wait runs out, a wrong
        // key comes first and starts the next.
        app.send(R"({"cmd":"pause","k1":"guess"})");
        shopAsks(now);
        shop.clock.advance(500ms);
    }
    EXPECT_EQ(obeyed.count(), 0);
    const Milliseconds stopped = now;
    // The longest wait is 16 s and the shop asks every 6 s, so its command gets through after
    // about 22 s at most, within the 30 s allowed. The two minutes only keep a failing test from
    // looping forever.
    while (obeyed.count() == 0 && now < stopped + 2min) {
        shopAsks(now);
        shop.clock.advance(500ms);
        now += 500ms;
    }
    EXPECT_EQ(obeyed.count(), 1);
    EXPECT_LE(now - stopped, 30s);
}

TEST_F(RemoteControl, NoPayloadDisturbsTheMusicOrShowsTheKey) {
    startMusic();
    // Each payload stands with the reports it must cause. An empty list means that the message was
    // readable and its key right, but its command or values were unusable, which is passed over
    // without a report. The three raw bytes need their length, since one of them is zero and would
    // end the text.
    const QList<std::pair<QByteArray, QStringList>> payloads{
        {"", {"json: json error"}},
        {R"({"cmd":"pause","k1":"demo-key")", {"json: json error"}},
        {QByteArray(60'000, '['), {"json: json error"}},
        {QByteArray("\xff\0\xfe", 3), {"json: json error"}},
        {"null", {"format: no cmd"}},
        {R"([{"cmd":"pause","k1":"demo-key"}])", {"format: no cmd"}},
        {R"({"cmd":"pause","key":"demo-key"})", {"format: no K1"}},
        {R"({"cmd":"fullinfo"})", {"format: no K1"}},
        {R"({"cmd":["pause"],"k\u0031":"demo\u002dkey"})", {}},
        {R"({"cmd":"playGenreId","k1":"demo-key"})", {}},
        {R"({"cmd":"playGridId","k1":"demo-key","value":1e12})", {}},
        {R"({"cmd":"playMedia","k1":"demo-key","src":7})", {}},
        {R"({"cmd":"blacklistMedia","k1":"demo-key","med_id":{},"blacklist":true})", {}},
    };
    app.post(QByteArray(1'000'000, '\x93'));
    for (const auto& [payload, log] : payloads) {
        // Reports go out one a minute.
        shop.clock.advance(ReportBudget::INTERVAL);
        shop.service.forgetReceived();
        app.send(payload);
        EXPECT_EQ(remoteLog(), log) << payload.left(80).toStdString();
        EXPECT_THAT(shop.service.calls("logMQTT"), SizeIs(log.size()));
    }
    shop.clock.advance(3s);
    // No entry was cut short, none was pushed in front and nothing else played.
    EXPECT_THAT(shop.logged("Fade out current play") + shop.logged("QueueUrgentImmediate"), IsEmpty());
    EXPECT_THAT(shop.card().playing(), SizeIs(1));
    // Only what the tracks themselves publish.
    for (const RemoteApp::Publication& publication : app.takePublications())
        EXPECT_THAT(publication.message["type"].toText().toStdString(),
                    testing::AnyOf("loadsound", "fadeout", "state"));
    // The key was also sent with JSON escapes, so both spellings are searched for: masking only
    // the plain text would let the escaped one into the log.
    EXPECT_THAT(shop.logged(MQTT_KEY) + shop.logged("u002dkey"), IsEmpty());
}

TEST_F(RemoteControl, JunkOnTheCommandTopicIsReportedOnceAMinuteWithWhatWasHeldBack) {
    startMusic();
    shop.service.forgetReceived();
    // Two unreadable messages a second make 120 a minute. The first is reported at once; the other
    // 119 are held back until the report at 60 s tells their number, and the same happens up to
    // 120 s.
    for (int second = 0; second < 150; ++second) {
        app.send("noise");
        app.send("[noise");
        shop.clock.advance(1s);
    }
    EXPECT_THAT(shop.logged("Publish: json error !"), SizeIs(300));
    EXPECT_THAT(remoteLog(), ElementsAre("json: json error", "json: json error<br>rapports non envoyés: 119",
                                         "json: json error<br>rapports non envoyés: 119"));
}

TEST_F(RemoteControl, AFloodOfBadPayloadsDoesNotHoldUpThePlaylistRequest) {
    startMusic();
    shop.service.forgetReceived();
    // The first report stays unanswered at the service while the other payloads come in. Were each
    // of the 60 to send its own, the playlist request would queue behind them all; with one report
    // it is the second call, index 1.
    shop.service.stall("logMQTT");
    constexpr int FLOOD = 60;
    for (int count = 0; count < FLOOD; ++count)
        app.post("noise");
    ASSERT_TRUE(waitUntil([&] { return shop.logged("Publish: json error !").size() == FLOOD; }));
    core.restartCurrentPlaylist(true);
    shop.service.release();
    shop.settle();
    EXPECT_EQ(shop.service.methods().indexOf("getPlaylist"), 1);

    // A minute later a report of another kind goes out and still tells the 59 held back, so the
    // count is shared between kinds.
    shop.clock.advance(ReportBudget::INTERVAL);
    app.send("{}");
    EXPECT_EQ(remoteLog().last(), "format: no cmd<br>rapports non envoyés: 59");
}

TEST_F(RemoteControl, RetriesEverMoreSlowlyAndKeepsNothingForLater) {
    shop.logIn();
    demo::Broker& broker = shop.service.broker();
    EXPECT_TRUE(broker.log().contains("as wqv101 (p2, c1, k30000, u'demo-shop')"));

    QList<qint64> delays;
    Milliseconds last = shop.clock.elapsed();
    const QObject listener;
    // Connected after the login, so the first attempt is not measured. `std::exchange` stores the
    // present time and returns the previous one. `listener` is declared after `delays` and `last`
    // and destroyed before them, which ends the connection while the captured variables still
    // exist.
    QObject::connect(&shop.device().console, &Console::lineAdded, &listener, [&](const ConsoleLine& line) {
        if (line.text == ATTEMPT)
            delays.append((shop.clock.elapsed() - std::exchange(last, shop.clock.elapsed())) / 1s);
    });
    // Lines of earlier losses stay in the log, so the wait is for one more than before. The
    // `ASSERT` leaves only this lambda, not the test.
    const auto loseBroker = [&] {
        const qsizetype losses = shop.logged("re-connexion dans 30 sec.").size();
        broker.stop();
        ASSERT_TRUE(waitUntil([&] { return shop.logged("re-connexion dans 30 sec.").size() > losses; }));
    };

    loseBroker();
    // Changes the state while there is no connection. After the return nothing may be published
    // for it.
    player.muteOn();
    EXPECT_THAT(shop.logged("MQTT : socket closed"), SizeIs(1));
    ASSERT_TRUE(shop.clock.advanceUntil([&] { return delays.size() == 8; }, 3h));
    broker.start();
    RemoteApp returned(shop);
    ASSERT_TRUE(shop.clock.advanceUntil([&] { return delays.size() == 9; }, 2h));
    EXPECT_THAT(returned.takePublications(), IsEmpty());
    returned.command("muteOff");
    EXPECT_FALSE(player.isMuted());

    loseBroker();
    shop.clock.advance(40s);
    // The delay doubles from 30 s; after 1920 the next would be 3840 and is held at 3600. The
    // successful ninth attempt resets it, so the next loss starts at 30 again, which the 40 s just
    // cover.
    EXPECT_THAT(delays, ElementsAre(30, 60, 120, 240, 480, 960, 1920, 3600, 3600, 30));
    EXPECT_THAT(shop.takeAlerts(), IsEmpty());

    remote.init(false);
    shop.clock.advance(10min);
    EXPECT_THAT(delays, SizeIs(10));
}

TEST_F(RemoteControl, FollowsItsSwitchAndTheAccount) {
    shop.logIn();
    shop.logIn();
    EXPECT_THAT(shop.logged(ATTEMPT), SizeIs(1));

    remote.init(false);
    player.muteOn();
    EXPECT_THAT(shop.logged("socket closed"), IsEmpty());
    // The mute made while the remote was off is not published afterwards: the one publication
    // comes from `muteOff`.
    remote.init();
    shop.settle();
    app.command("muteOff");
    EXPECT_THAT(published(), SizeIs(1));

    shop.service.setAccount({{"CCC_MQTT_GRP", ""}});
    shop.logIn();
    EXPECT_TRUE(shop.service.broker().log().contains("wqv/none/shops/101/in (QoS 0)"));

    shop.service.setAccount({{"CCC_MQTT_EN", false}});
    shop.logIn();
    EXPECT_FALSE(remote.isEnabled());
}

TEST_F(RemoteControl, CredentialsThatAreTooLongCostOnlyTheRemoteControl) {
    for (const char* column : {"mqtt_login", "mqtt_pass"}) {
        // Both columns are first put back to exactly 12 characters, the longest allowed, so that
        // only the one of this turn is too long, with 13. The login must still make its three
        // calls.
        shop.service.setAccount({{"mqtt_login", "twelve chars"}, {"mqtt_pass", "twelve chars"}});
        shop.service.setAccount({{column, "thirteen long"}});
        shop.service.forgetReceived();
        shop.logIn();
        EXPECT_THAT(shop.device().alerts.waiting(), ElementsAre(Alert{"Erreur ", "Error: Out of range 12!"}));
        EXPECT_THAT(shop.service.methods(), ElementsAre("loadCCConfig", "loadAllPlayerConfig", "loadCCSecours"));
        EXPECT_THAT(shop.logged(ATTEMPT), IsEmpty());
        shop.takeAlerts();
    }
    shop.service.setAccount({{"mqtt_pass", "twelve chars"}});
    shop.logIn();
    EXPECT_THAT(shop.logged(ATTEMPT), SizeIs(1));
}

TEST(RemoteControlKey, OnlyTheWholeKeyIsRight) {
    const auto verdict = [](const QString& key, const QString& given) {
        return IncomingMessage::read(Json::write(Record{{"cmd", "pause"}, {"k1", given}}), key).verdict;
    };
    // Near misses: one character short, one too many, a different last letter, a capital, and the
    // key twice over. A comparison of the beginning alone, or one that trims or ignores case,
    // would let some of them pass.
    for (const QString& given : QStringList{"demo-ke", "demo-key ", "demo-kez", "Demo-key", "", "demo-keydemo-key"})
        EXPECT_EQ(verdict("demo-key", given), IncomingMessage::WrongKey) << given.toStdString();
    EXPECT_EQ(verdict("demo-key", "demo-key"), IncomingMessage::RightKey);
    EXPECT_EQ(verdict("clé-été", "clé-été"), IncomingMessage::RightKey);
    EXPECT_EQ(verdict("clé-été", "clé-étè"), IncomingMessage::WrongKey);
    EXPECT_EQ(verdict("", ""), IncomingMessage::WrongKey);
    const Record fullInfo{{"cmd", "fullinfo"}, {"k1", "guess"}};
    EXPECT_EQ(IncomingMessage::read(Json::write(fullInfo), "demo-key").verdict, IncomingMessage::Unkeyed);
}

TEST(RemoteControlTrust, ABrokerThatCannotProveItselfGetsNoCredentials) {
    const QTemporaryDir folder;
    // Presents a certificate of its own from a temporary folder. `folder` is declared first so
    // that it outlives the broker.
    const demo::Broker impostor(demo::Certificate::inFolder(folder.path()));
    Shop shop;
    shop.settings.brokerHost = impostor.endpoint();
    shop.restart();
    shop.logIn();
    EXPECT_THAT(shop.logged("Erreur...tentative de re-connexion dans 30 sec."), SizeIs(1));
    EXPECT_THAT(shop.logged(CONNECTED), IsEmpty());
    // The client's name is part of what it sends to log in, as the retry test shows, so its
    // absence here means that the connection ended before that.
    EXPECT_FALSE(impostor.log().contains("wqv101"));
}

} // namespace
} // namespace tessarune::test
