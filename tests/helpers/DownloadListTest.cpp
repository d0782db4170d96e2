/*
 * Runs DownloadList against a scripted web server under a simulated clock, and checks which files
 * reach a temporary folder, what was asked for in which order and what the console tells. The
 * server answers from a table that each test fills before it fetches; a name missing from the
 * table is answered with an empty body. The fixture's free space shrinks by what the open
 * connection has been sent, so the disk seems to fill while a file arrives.
 */
#include "helpers/DownloadList.h"

#include "platform/console/Console.h"
#include "platform/http/HttpClient.h"
#include "support/Files.h"
#include "support/SimulatedClock.h"
#include "support/Testing.h"
#include "support/demo/Trickle.h"

#include <QTemporaryDir>

#include <ranges>

namespace tessarune::test {
namespace {

constexpr qint64 MiB = 1 << 20;

using Request = ScriptedServer::Request;

/// A web server whose files are made up as they are sent, as fast as the connection takes them.
class MadeUpFiles {
public:
    // For example {MiB, -1} sends a mebibyte without saying so, and {-1, 1ll << 40} announces a
    // tebibyte and never stops. With `trickles` set, `size` is not used.
    struct File {
        /// What goes out; -1 for ever.
        qint64 size;
        /// What the head announces; none when negative.
        qint64 announced;
        /// Sends nothing but the head: the test trickles the rest.
        bool trickles = false;
    };

    MadeUpFiles() {
        // The table is read when a request comes, so tests may change it between fetches. Closing
        // the connection is what ends a body of no announced length. The script holds `this`, so
        // the object must stay where it was built.
        web.script = [this](const Request& request) {
            const File file = files.value(nameOf(request));
            request.socket->write(ScriptedServer::head(file.announced, 200, "Connection: close\r\n"));
            if (!file.trickles)
                request.pour(file.size);
        };
    }

    QString address(const QString& name) const { return web.address('/' + name); }
    // "GET /next.mp3 HTTP/1.1" gives "/next.mp3" as its second word, and "next.mp3" without the
    // slash.
    static QString nameOf(const Request& request) { return QString(request.line.split(' ').value(1)).mid(1); }
    /// The files asked for, in order.
    QStringList asked() const {
        QStringList names;
        for (const Request& request : web.requests)
            names << nameOf(request);
        return names;
    }
    /// What was written to the latest connection for `name`.
    qint64 sent(const QString& name) const {
        // Searched from the end, because a file may be asked for more than once; a name never
        // asked for counts as 0.
        const auto latest = std::ranges::find(web.requests | std::views::reverse, name, &MadeUpFiles::nameOf);
        return latest == web.requests.rend() ? 0 : latest->poured();
    }
    /// What has been written to the connection that is open, if any.
    qint64 sending() const { return isIdle() ? 0 : web.requests.last().poured(); }
    // Only the last request is looked at, which is enough as long as one file is fetched at a
    // time.
    bool isIdle() const { return web.requests.isEmpty() || web.requests.last().isDropped(); }

    ScriptedServer web;
    QMap<QString, File> files;
};

class Downloads : public testing::Test {
protected:
    /// Fetches the list to its end, and gives the names of the files in the folder.
    QStringList fetch(const QList<std::pair<QString, qint64>>& filesAndLargest) {
        QList<Download> downloads;
        for (const auto& [name, largest] : filesAndLargest)
            downloads.append({server.address(name), folder.filePath(name), name, largest});
        bool finished = false;
        DownloadList list(queue, LogChannel("Mirror"), [&] { finished = true; });
        list.fetch(downloads);
        EXPECT_TRUE(clock.advanceUntil([&] { return finished; }, 10min));
        // The list can be finished before the server sees its connection dropped. Waiting for that
        // makes sending() 0 again, so the next fetch does not start with less free space than the
        // test set.
        EXPECT_TRUE(waitUntil([&] { return server.isIdle(); }));
        return filesBelow(folder.path());
    }

    // Counts from the start of the test, not from the latest fetch.
    qsizetype warnings() const { return std::ranges::count(console.lines(), LogLevel::Warn, &ConsoleLine::level); }

    QTemporaryDir folder;
    SimulatedClock clock;
    Console console{clock, {}};
    HttpClient http{clock};
    MadeUpFiles server;
    // Negative means that the free space is unknown, and is passed on as -1.
    qint64 freeSpace = -1;
    // With 10 MiB above the margin and 4 MiB sent so far, the queue is told of 6 MiB above it.
    // Declared last, since it uses the clock, the client and the server.
    DownloadQueue queue{http, clock,
                        [this](const QString&) { return freeSpace < 0 ? -1 : freeSpace - server.sending(); }};
};

TEST_F(Downloads, AFileBeyondItsKindsLargestIsStoppedThereLeavesNothingAndFreesTheLine) {
    server.files = {{"endless.mp3", {-1, -1}}, {"announced.mp3", {-1, 1ll << 40}}, {"whole.mp3", {MiB, MiB}}};
    // The limit is inclusive: whole.mp3 is exactly as large as its largest and is kept.
    EXPECT_EQ(fetch({{"endless.mp3", 4 * MiB}, {"announced.mp3", 4 * MiB}, {"whole.mp3", MiB}}),
              QStringList{"whole.mp3"});
    // What the connection held when it was dropped.
    EXPECT_LT(server.sent("endless.mp3"), 16 * MiB);
    EXPECT_LT(server.sent("announced.mp3"), 16 * MiB);
}

TEST_F(Downloads, AFileThatTricklesFailsAndTheNextFollows) {
    server.files = {{"trickling.mp3", {MiB, MiB, true}}, {"next.mp3", {MiB, MiB}}};
    bool finished = false;
    DownloadList list(queue, LogChannel("Mirror"), [&] { finished = true; });
    list.fetch({{server.address("trickling.mp3"), folder.filePath("trickling.mp3"), "trickling.mp3", MiB},
                {server.address("next.mp3"), folder.filePath("next.mp3"), "next.mp3", MiB}});
    clock.setPatience(0ms);
    // At one byte every 5 s a mebibyte would take some sixty days, so ending within a minute means
    // the slow file was given up.
    EXPECT_LT(Trickle(server.web, clock).every(5s, 1, [&] { return finished; }), 1min);
    EXPECT_EQ(server.asked(), QStringList({"trickling.mp3", "next.mp3"}));
    EXPECT_EQ(filesBelow(folder.path()), QStringList{"next.mp3"});
}

TEST_F(Downloads, AFileThatMissesItsDeadlineLetsTheRestArriveAndIsTriedOnceMoreAfterThemAll) {
    // 32 KiB every 20 s passes the transport's least rate: a mebibyte would hold the line for over ten minutes.
    const struct {
        const char* what;
        qint64 announced;
        // Both deadlines fit 60 s plus 1 s for every 32 KiB: the announced 1 MiB gives 60 + 32 =
        // 92 s, and the largest of 2 MiB, used when no length is announced, gives 60 + 64 = 124 s.
        Milliseconds deadline;
    } cases[] = {{"announced", MiB, 92s}, {"of no length, against its kind's largest", -1, 124s}};
    for (const auto& [what, announced, deadline] : cases) {
        SCOPED_TRACE(what);
        // Both cases share one server and one folder, so the requests of the first must not count
        // in the second.
        server.web.requests.clear();
        server.files = {{"slow.mp3", {MiB, announced, true}}, {"next.mp3", {MiB, MiB}}};
        for (const QString picture : {"1.jpg", "2.jpg", "3.jpg"})
            server.files[picture] = {MiB, MiB};
        const auto listOf = [&](const QStringList& names) {
            QList<Download> downloads;
            for (const QString& name : names)
                downloads.append({server.address(name), folder.filePath(name), name, 2 * MiB});
            return downloads;
        };
        // Two lists share one queue; each adds one when it ends, so 2 means that both are done.
        int finished = 0;
        DownloadList music(queue, LogChannel("Mirror"), [&] { ++finished; });
        DownloadList pictures(queue, LogChannel("Pictures"), [&] { ++finished; });
        music.fetch(listOf({"slow.mp3", "next.mp3"}));
        pictures.fetch(listOf({"1.jpg", "2.jpg", "3.jpg"}));
        clock.setPatience(0ms);
        Trickle slow(server.web, clock,
                     [](const Request& request) { return MadeUpFiles::nameOf(request) == "slow.mp3"; });
        // The console keeps its lines from one case to the next; the seconds in the text, 92 or
        // 124, keep the counts of the two cases apart.
        const QString givenUp = QString("Cannot download slow.mp3: not arrived within %1 s")
                                    .arg(std::chrono::duration_cast<std::chrono::seconds>(deadline).count());
        const auto timesGivenUp = [&] { return std::ranges::count(console.lines(), givenUp, &ConsoleLine::text); };
        const auto isGivenUp = [&] { return timesGivenUp() > 0; };
        constexpr qint64 piece = 32 << 10;
        EXPECT_EQ(slow.every(20s, piece, isGivenUp), deadline);
        std::ignore = slow.every(
            20s, piece, [&] { return finished == 2; }, 10min);
        // The lists take turns while both have files left, and the slow file comes back only once
        // the other list is done as well.
        EXPECT_EQ(server.asked(), QStringList({"slow.mp3", "1.jpg", "next.mp3", "2.jpg", "3.jpg", "slow.mp3"}));
        // The second try misses its deadline too, and the list then ends without the file.
        EXPECT_EQ(timesGivenUp(), 2);
        EXPECT_EQ(filesBelow(folder.path()), QStringList({"1.jpg", "2.jpg", "3.jpg", "next.mp3"}));
        // The next case compares the whole content of the folder, so it has to start empty.
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
    }
}

TEST_F(Downloads, MirroringLeavesTheMarginFreeWithOneWarningAndRemovesNothing) {
    writeFile(folder.filePath("kept.mp3"), "mirrored before");
    const QStringList kept{"kept.mp3"};
    freeSpace = DownloadQueue::FREE_SPACE_MARGIN + 10 * MiB;
    // Against 10 MiB to spare, the first file is too large by its announced length, the second
    // announces nothing and can only be stopped on the way, and the third fits.
    server.files = {{"announced.mp3", {20 * MiB, 20 * MiB}}, {"growing.mp3", {30 * MiB, -1}}, {"fits.mp3", {MiB, MiB}}};
    // The second run meets the same shortage again, which must not add a warning.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(fetch({{"announced.mp3", 64 * MiB}}), kept);
        EXPECT_EQ(fetch({{"growing.mp3", 64 * MiB}}), kept);
        EXPECT_LT(server.sent("growing.mp3"), 16 * MiB);
    }
    EXPECT_EQ(fetch({{"fits.mp3", 64 * MiB}}), QStringList({"fits.mp3", "kept.mp3"}));
    // One byte short of the margin is enough for a file not to be asked for at all.
    freeSpace = DownloadQueue::FREE_SPACE_MARGIN - 1;
    server.files["more.mp3"] = {MiB, MiB};
    EXPECT_EQ(fetch({{"more.mp3", 64 * MiB}}), QStringList({"fits.mp3", "kept.mp3"}));
    EXPECT_FALSE(server.asked().contains("more.mp3"));
    // Getting fits.mp3 in between did not count as room again: the shortage after it is still
    // covered by the first warning.
    EXPECT_EQ(warnings(), 1);

    // Once there has been room, a new shortage is told again.
    freeSpace = 2 * DownloadQueue::FREE_SPACE_MARGIN;
    EXPECT_EQ(fetch({{"more.mp3", 64 * MiB}}), QStringList({"fits.mp3", "kept.mp3", "more.mp3"}));
    // Exactly the margin leaves nothing to spare, so this is a shortage again, and the second
    // warning.
    freeSpace = DownloadQueue::FREE_SPACE_MARGIN;
    EXPECT_EQ(fetch({{"announced.mp3", 64 * MiB}}), QStringList({"fits.mp3", "kept.mp3", "more.mp3"}));
    EXPECT_EQ(warnings(), 2);
}

TEST_F(Downloads, ALengthThatWouldEatIntoTheMarginIsRefusedAtTheHead) {
    freeSpace = DownloadQueue::FREE_SPACE_MARGIN + 10 * MiB;
    // No byte of the body comes unless the test sends it: the head alone has to decide.
    server.files = {{"announced.mp3", {20 * MiB, 20 * MiB, true}}};
    EXPECT_EQ(fetch({{"announced.mp3", 64 * MiB}}), QStringList());
    EXPECT_EQ(warnings(), 1);
    // A fetch that ended only because nothing arrived would show here as a longer simulated time.
    EXPECT_LT(clock.elapsed(), 5s);
}

} // namespace
} // namespace tessarune::test
