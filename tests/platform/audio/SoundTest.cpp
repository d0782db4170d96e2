/*
 * Follows MP3 data from their bytes to the recorded output: the scanner finds tags and frames, a
 * load brings them in from a file or a scripted server, and a channel plays them. Tests feed
 * generated or damaged bytes through CardRig, move the simulated clock, then compare lengths,
 * positions and amplitudes. Load errors collect in the rig's failures list, which loops clear
 * before each case. With real sockets, waitUntil waits for data to arrive, while settle() lets a
 * load run to its end. The last two tests bound the memory and disk space of very long sounds.
 */
#include "platform/FreeSpace.h"
#include "platform/audio/CardRig.h"
#include "platform/audio/FrameStore.h"
#include "platform/audio/Mp3Scanner.h"
#include "support/OwnMounts.h"
#include "support/demo/ScriptedServer.h"

#include <QFileInfo>

#include <malloc.h>

namespace tessarune::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct SoundTest : testing::Test, CardRig {};

// The same size and seed give the same bytes in each run, so a failure can be repeated.
QByteArray noise(qsizetype size, unsigned seed = 1) {
    std::mt19937 draw(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    std::ranges::generate(bytes, [&] { return static_cast<char>(draw()); });
    return bytes;
}

TEST(Sound, PlaysEveryRateAndLayoutAtItsOwnPitchLevelAndLength) {
    bool variable = false;
    for (const int rate : {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000}) {
        variable = !variable;
        for (const bool mono : {false, true}) {
            SCOPED_TRACE(testing::Message() << rate << (mono ? " mono" : " stereo"));
            CardRig rig;
            // The bit rate mode flips with each rate and again with the layout, so each rate is
            // tried both ways: 8000 has variable stereo and constant mono, 11025 the reverse.
            const Tone tone{
                .length = 1s, .rightFrequency = 700, .rate = rate, .mono = mono, .variableBitRate = variable != mono};
            const auto sound = rig.loaded(toneMp3(tone));
            EXPECT_TRUE(sound->isFullyLoaded());
            // The encoder adds up to four frames of 576 samples.
            EXPECT_GT(sound->length(), 1s);
            // Four frames are 2304 samples, rounded up to 2400: 300 ms at 8000 Hz, 50 ms at 48000
            // Hz.
            EXPECT_LT(sound->length(), 1s + 2400 * 1000ms / rate);

            const auto channel = rig.card.play(sound, 0ms, 1);
            // 1400 ms outlast even the longest sound of 1300 ms, so the channel has come to rest
            // at its end, while the window stays inside the tone.
            const Recording heard = rig.record(1400ms).between(400ms, 900ms);
            EXPECT_NEAR(heard.amplitudeOf(440, Recording::Left), 0.4, 0.025);
            // A mono sound must be heard on both sides, so the right one carries 440 Hz then.
            EXPECT_NEAR(heard.amplitudeOf(mono ? 440 : 700, Recording::Right), 0.4, 0.025);
            EXPECT_NEAR(heard.amplitudeOf(700, Recording::Left), 0, 0.01);
            EXPECT_NEAR(channel->position().count(), sound->length().count(), 1);
        }
    }
}

TEST_F(SoundTest, ReadsEitherTagAndCompletesTheFirstWithTheLast) {
    const SoundTags tags{"Lumière d'août", "Élise", "Rivages", "Jazz"};
    const auto tagged = [](Tone::Id3 id3, const SoundTags& tags) {
        return toneMp3({.length = 200ms, .id3 = id3, .tags = tags});
    };
    EXPECT_EQ(loaded(tagged(Tone::V2, tags))->tags(), tags);
    // The old tag stores the genre as a number, and 8 is Jazz; the newer one stores the text
    // itself.
    EXPECT_EQ(loaded(tagged(Tone::V1, tags))->tags(), (SoundTags{"Lumière d'août", "Élise", "Rivages", "8"}));
    EXPECT_EQ(loaded(tagged(Tone::NoTag, tags))->tags(), SoundTags());
    // An ID3v1 tag is the last 128 bytes of a file, so this appends the tag without its sound. The
    // title at the front wins, and the missing artist comes from the end.
    const auto both = loaded(tagged(Tone::V2, {.songName = "Own title"}) + tagged(Tone::V1, tags).right(128));
    EXPECT_EQ(both->tags().songName, "Own title");
    EXPECT_EQ(both->tags().artist, "Élise");
}

TEST_F(SoundTest, ReadsTheTitleBeforeAHugePictureAndFindsNoSoundInThePicture) {
    // The picture starts with real MP3 frames, which a scanner that looked inside would take for
    // sound, and is too large for the tag to fit within the limit.
    const QByteArray picture = silentMp3(1s).leftJustified(Mp3Scanner::MAX_TAG_SIZE + 1000, 'x');
    // Builds the tag as well as the frames in it. The size is spread over four bytes of seven bits
    // each: 200 bytes of content give 0, 0, 1, 72, since 128 + 72 = 200.
    const auto sized = [](const QByteArray& head, const QByteArray& flags, const QByteArray& content) {
        QByteArray size;
        for (const int shift : {21, 14, 7, 0})
            size += static_cast<char>(content.size() >> shift & 0x7F);
        return head + size + flags + content;
    };
    const QByteArray noFlags(2, '\0');
    // The tag header has its two zero bytes, revision and flags, before the size; a frame has its
    // two flag bytes after it. The byte 3 before the title marks the text as UTF-8.
    const QByteArray tag =
        sized("ID3\x04" + noFlags, {}, sized("TIT2", noFlags, "\x03Été") + sized("APIC", noFlags, picture));
    const auto sound = loaded(tag + silentMp3(240ms));
    EXPECT_EQ(sound->tags().songName, "Été");
    // Exactly the sound behind the tag; frames found in the picture would make it longer.
    EXPECT_EQ(sound->length(), 240ms);
}

TEST_F(SoundTest, WhatIsNotMp3IsALoadError) {
    const QByteArray tagAlone = toneMp3({.length = 100ms, .id3 = Tone::V2, .tags = {.songName = "x"}}).left(300);
    // A frame starts with eleven set bits, which random bytes show about once in 2048 places, so 3
    // MB hold some 1500 false starts, and in a run of 0xFF nearly every byte is one. A match of
    // those bits alone must not pass for sound.
    for (const QByteArray& contents : {QByteArray(), QByteArray("<html><h1>502 Bad Gateway</h1></html>"), tagAlone,
                                       noise(200'000), noise(3'000'000, 2), QByteArray(50'000, '\xFF')}) {
        failures.clear();
        EXPECT_EQ(loaded(contents)->length(), 0ms);
        EXPECT_THAT(failures, testing::ElementsAre("not an MP3 file")) << contents.size();
    }
}

TEST_F(SoundTest, AnAddressThatGivesNoWholeFileIsALoadError) {
    ScriptedServer server;
    const QByteArray mp3 = silentMp3(60s);
    // The first answer announces the full size but ends after 1000 bytes. The second sends a
    // whole, playable file under status 404, so the status must decide and not the contents.
    server.script = [&](const ScriptedServer::Request& request) {
        if (request.line.contains("cut"))
            request.endWith(ScriptedServer::head(mp3.size()) + mp3.left(1000));
        else
            request.answer(mp3, 404);
    };
    // The last address is a device that can be read without end, so a load that waited for its end
    // would not finish.
    for (const QString& address : {server.address("/cut"), server.address("/missing"), QString("ftp://host/a.mp3"),
                                   QString(), QString("file:///no/such.mp3"), QString("file:///dev/zero")}) {
        failures.clear();
        const auto sound = load(address);
        // The failure must come later than the call: load() connects to the signal only once it
        // has the sound, and an error emitted before that would be lost.
        EXPECT_THAT(failures, IsEmpty());
        clock.settle();
        EXPECT_THAT(failures, SizeIs(1)) << address.toStdString();
        EXPECT_FALSE(sound->isFullyLoaded());
    }
}

TEST_F(SoundTest, PlaysThroughJunkDamageAndAChangeOfRate) {
    QByteArray damaged = toneMp3({.length = 1s});
    // Takes out 3000 bytes and puts in 2000, so the following frames also move forward by 1000
    // bytes and have to be found anew.
    damaged.replace(12'000, 3000, noise(2000));
    // The second tone differs in pitch, rate and layout, so hearing it on the right side shows
    // that the change was followed within one sound.
    const auto sound = loaded(noise(5000) + damaged + noise(70'000) +
                              toneMp3({.length = 1s, .frequency = 700, .rate = 22050, .mono = true}));
    const auto channel = card.play(sound, 0ms, 1);
    const Recording heard = record(2500ms);
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_NEAR(heard.between(600ms, 800ms).amplitudeOf(440), 0.4, 0.025);
    EXPECT_NEAR(heard.between(1400ms, 1800ms).amplitudeOf(700, Recording::Right), 0.4, 0.025);
    EXPECT_NEAR(channel->position().count(), sound->length().count(), 1);
}

TEST(Sound, PlaysToItsEndWhicheverBytesAreDamaged) {
    const QByteArray whole =
        toneMp3({.length = 400ms, .rate = 22050, .id3 = Tone::BothTags, .tags = {.songName = "Été", .genre = "Jazz"}});
    std::mt19937 draw;
    for (int round = 0; round < 60; ++round) {
        QByteArray damaged = whole;
        // Round 0 leaves the file whole as a control; the last round overwrites up to 236 bytes.
        // The generator keeps its default seed, so the damage is the same in each run.
        for (int i = 0; i < 4 * round; ++i)
            damaged[static_cast<qsizetype>(draw() % damaged.size())] = static_cast<char>(draw());
        CardRig rig;
        const auto sound = rig.loaded(damaged);
        const auto channel = rig.card.play(sound, 0ms, 1);
        // A NaN or an infinity among the decoded samples would spread into this sum.
        EXPECT_TRUE(std::isfinite(rig.record(600ms).amplitudeOf(440))) << round;
        EXPECT_NEAR(channel->position().count(), sound->length().count(), 1) << round;
    }
}

TEST(Mp3Scanner, FindsTheSameWhateverThePiecesThatArrive) {
    const QByteArray file =
        toneMp3({.length = 500ms, .id3 = Tone::BothTags, .tags = {.songName = "x"}}).insert(4000, noise(999));
    const auto scanned = [&](qsizetype piece) {
        QByteArrayList frames;
        // The pieces are temporaries and the frame is only a view, so it has to be copied to be
        // kept.
        Mp3Scanner scanner([&](QByteArrayView frame, auto) { frames << frame.toByteArray(); });
        for (qsizetype at = 0; at < file.size(); at += piece)
            scanner.feed(file.mid(at, piece));
        scanner.finish();
        return std::pair(frames, scanner.tags().songName);
    };
    // Without this, a scanner that found nothing would agree with itself for each size of piece.
    ASSERT_GT(scanned(file.size()).first.size(), 15);
    // Single bytes put a break inside each header and tag; 7 and 1000 move the breaks to changing
    // places within the frames.
    for (const qsizetype piece : {1, 7, 1000})
        EXPECT_EQ(scanned(piece), scanned(file.size()));
}

TEST(Sound, StartsWhileItArrivesAndWaitsSoftlyWhenTheDataRunOut) {
    for (const auto mode : {SimulatedSoundCard::Mode::Mixing, SimulatedSoundCard::Mode::Counting}) {
        CardRig rig(mode);
        rig.clock.setPatience(0ms);
        ScriptedServer server;
        const QByteArray mp3 = toneMp3({.length = 4s});
        const auto sound = rig.load(server.address());
        const auto channel = rig.card.play(sound, 0ms, 1);
        // This server has no script, so the request stays open and the test itself decides when
        // the header and each part of the sound are sent.
        ASSERT_TRUE(waitUntil([&] { return !server.requests.isEmpty(); }));
        EXPECT_EQ(sound->bytesTotal(), 0);
        server.requests[0].socket->write(ScriptedServer::head(mp3.size()));
        // Sends what lies between the bytes already loaded and the given end, then waits for them.
        // That wait keeps the next call right: after 8000 bytes it continues at 8000, neither
        // repeating nor skipping any.
        const auto sendUpTo = [&](qsizetype end) {
            server.requests[0].socket->write(mp3.first(end).sliced(sound->bytesLoaded()));
            return waitUntil([&] { return sound->bytesLoaded() == end; });
        };

        ASSERT_TRUE(sendUpTo(8000));
        rig.clock.advance(500ms);
        // 8000 bytes are too little to start with, so the channel waits at 0 although half a
        // second has passed.
        EXPECT_TRUE(sound->isBuffering());
        EXPECT_EQ(sound->bytesTotal(), mp3.size());
        EXPECT_EQ(channel->position(), 0ms);

        ASSERT_TRUE(sendUpTo(mp3.size() / 2));
        EXPECT_FALSE(sound->isBuffering());
        // Half of a 4 s file: the length covers what has arrived, not what the server announced.
        EXPECT_NEAR(sound->length().count(), 2000, 50);
        rig.clock.advance(3s);
        // 3 s outlast the 2 s of sound there are, so the channel has caught up with the data and
        // waits there.
        const Milliseconds waitedAt = channel->position();
        EXPECT_NEAR(waitedAt.count(), sound->length().count(), 1);

        ASSERT_TRUE(sendUpTo(mp3.size()));
        EXPECT_TRUE(sound->isFullyLoaded());
        rig.clock.advance(1s);
        // It resumes where it stopped: the time spent waiting is not skipped.
        EXPECT_NEAR(channel->position().count(), (waitedAt + 1s).count(), 1);
        // Only the mixing mode has a recording that can be judged.
        if (mode == SimulatedSoundCard::Mode::Mixing) {
            EXPECT_NEAR(rig.card.recording().last(500ms).amplitudeOf(440), 0.4, 0.01);
            // Both the pause and the resumption come after the first second, and a hard cut at
            // either would show as a sharp bend.
            EXPECT_LT(rig.card.recording().since(1s).sharpestBend(), 0.005);
        }
    }
}

TEST_F(SoundTest, TakesItsSizeFromWhatArrivedWhenTheServerTellsNone) {
    ScriptedServer server;
    // With no length in the header, the closing of the connection is the only sign that the file
    // is complete.
    server.script = [](const auto& request) { request.endWith("HTTP/1.0 200 OK\r\n\r\n" + silentMp3(2400ms)); };
    const auto sound = load(server.address("/100% d%E9j%E0.mp3"));
    clock.settle();
    EXPECT_TRUE(sound->isFullyLoaded());
    EXPECT_EQ(sound->length(), 2400ms);
    // The percent sign before the space starts no escape, so it is encoded itself, while the valid
    // %E9 and %E0 pass unchanged and are not encoded twice.
    EXPECT_EQ(server.requests.at(0).line, "GET /100%25%20d%E9j%E0.mp3 HTTP/1.1");
}

TEST_F(SoundTest, TheTransferEndsWithTheLastHolder) {
    ScriptedServer server;
    // The sound returned by load() is a temporary, which leaves the channel as its last holder.
    // Giving the channel up must close the connection without reporting a failure.
    auto channel = card.play(load(server.address()), 0ms, 1);
    ASSERT_TRUE(waitUntil([&] { return !server.requests.isEmpty(); }));
    channel.reset();
    EXPECT_TRUE(waitUntil([&] { return server.requests[0].isDropped(); }));
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(SoundTest, AHugeFileTakesBoundedMemoryAndPlaysFromAnywhere) {
    const QByteArray piece = toneMp3({.length = 1s});
    const QString path = folder.filePath("huge.mp3");
    // About four times the memory limit at one pitch, with a single tone of 700 Hz at the very
    // end, which tells whether a seek really got there.
    writeFile(path, piece.repeated(4 * FrameStore::MEMORY_LIMIT / piece.size()) + toneMp3({.frequency = 700}));
    // Adds the blocks that malloc maps separately to those on its heap, since large buffers would
    // be missing from the heap figure alone.
    const auto allocated = [] { return static_cast<qint64>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    const qint64 before = allocated();
    const auto sound = load(QUrl::fromLocalFile(path).toString());
    clock.settle();
    ASSERT_TRUE(sound->isFullyLoaded());
    // Everything else the load allocates has to fit into 2 MiB.
    EXPECT_LT(allocated() - before, FrameStore::MEMORY_LIMIT + (2 << 20));

    auto channel = card.play(sound, sound->length() - 2s, 1);
    EXPECT_NEAR(record(500ms).amplitudeOf(700), 0.4, 0.01);

    // Across the end of what is in memory, and for longer than a voice's input lasts.
    const Milliseconds from = sound->length() / 4 - 5s;
    channel = card.play(sound, from, 1);
    // The file is some four limits long, so memory ends near a quarter of it, and playing from 5 s
    // before crosses that point. The file is joined from separate encodings, hence the short
    // silences allowed.
    EXPECT_LT(record(20s).longestSilence(), 60ms);
    EXPECT_EQ(channel->position(), from + 20s);
}

TEST_F(SoundTest, AnEndlessStreamLeavesTheMarginFreeWhereItSpillsAndFailsThere) {
    if (!hasOwnMounts())
        return rerunInOwnMounts();
    const QString temporary = folder.filePath("temporary");
    if (!mountTmpfs(temporary, FREE_SPACE_MARGIN + (8 << 20)))
        GTEST_SKIP() << "No tmpfs can be mounted";
    // Has to be set before the load, as the temporary folder is looked up through this variable.
    qputenv("TMPDIR", temporary.toLocal8Bit());
    const QByteArray piece = toneMp3({.length = 10s}).repeated(8);
    ScriptedServer server;
    server.script = [&](const ScriptedServer::Request& request) {
        QTcpSocket* socket = request.socket;
        // Refills only when less than one piece is queued, so the server's own buffer stays below
        // two pieces however long the stream runs. It outlives the call of the script, so it
        // copies the socket pointer.
        const auto goOn = [socket, &piece] {
            if (socket->bytesToWrite() < piece.size())
                socket->write(piece);
        };
        // Each write that goes out asks for more, so the stream has no end of its own and stops
        // only when the player gives up.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, goOn);
        socket->write("HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n\r\n");
        goOn();
    };

    const auto sound = load(server.address("/endless.mp3"));
    qint64 leastFree = freeSpaceOf(temporary);
    // Samples the free space at each progress, because a look after the failure could miss a dip
    // made good by deleting the spilled file.
    QObject::connect(sound.get(), &Sound::progressed, [&] { leastFree = std::min(leastFree, freeSpaceOf(temporary)); });
    ASSERT_TRUE(waitUntil([&] { return !failures.isEmpty(); }, 60s));
    EXPECT_THAT(failures, testing::ElementsAre("no room on the disk for so long a file"));
    EXPECT_GE(leastFree, FREE_SPACE_MARGIN);
    // It did take the room there was.
    EXPECT_GT(sound->bytesLoaded(), FrameStore::MEMORY_LIMIT + (6 << 20));
}

} // namespace
} // namespace tessarune::test
