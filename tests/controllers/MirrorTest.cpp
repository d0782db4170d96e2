/*
 * Checks the folder of fallback tracks that follows the service's listing: which files are
 * deleted, fetched and queued, how names and links are kept inside the folder, and what a broken
 * download leaves behind. The fixture sets the listing and the served files, logs in to start a
 * synchronisation, advances the clock and compares the requests received with the files on disk.
 * Downloads run one at a time, so a stalled one lets a test act in the middle of a
 * synchronisation. The last test kills a whole player in a second process.
 */
#include "controllers/SynchroMedias.h"
#include "controllers/SynchroSecours.h"
#include "support/Files.h"
#include "support/Mp3Files.h"
#include "support/rig/Shop.h"

#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Has no leading slash, while request targets do; fetched() therefore cuts one character more than
// this length.
const QString WEB = "medias/secours/";
const QByteArray TRACK = silentMp3(60s);

class Mirror : public testing::Test {
protected:
    Mirror() { shop.service.musicOnly(); }

    void list(const Value& result) { shop.service.answer("loadCCSecours", Record{{"code", "OK"}, {"result", result}}); }
    /// Makes the service list, and serve, the one folder "A".
    void offer(const QStringList& files) {
        // The two lists run in parallel: the entry of "details" at an index names the files of the
        // folder at that index in "dirs".
        list(Record{{"dirs", ValueList{"A"}}, {"details", ValueList{Value(ValueList(files.begin(), files.end()))}}});
        for (const QString& file : files)
            shop.service.serve(WEB + "A/" + file, TRACK);
    }
    // Forgets earlier requests first, so that fetched() tells only of this round.
    void synchronise() {
        shop.service.forgetReceived();
        shop.logIn();
        shop.clock.advance(5s);
    }
    /// Starts a synchronisation and returns while its download of `path` hangs half-way.
    void synchroniseUntilStalledAt(const QString& path) {
        shop.service.stallPath(WEB + path, TRACK.size() / 2);
        shop.start();
        shop.core().tryLogin(demo::DemoShop::LOGIN, demo::DemoShop::PASSWORD);
        // A fatal assertion in a helper ends only the helper; the calling test goes on.
        ASSERT_TRUE(waitUntil([this] { return shop.service.stalled() == 1; }));
    }
    // Gives the targets in the order received and still encoded, so tests can check both.
    QStringList fetched() const {
        QStringList targets;
        for (const demo::HttpRequest& request : shop.service.requests(WEB))
            targets.append(request.target.sliced(1 + WEB.size()));
        return targets;
    }
    QStringList labels() const {
        QStringList found;
        for (const Shared<QueueItem>& entry : shop.core().secoursQueueList)
            found.append(entry->label);
        return found;
    }

    Shop shop;
    // This reference and the folder below are initialised from shop, so they must stay declared
    // after it.
    SynchroSecours& mirror = shop.engine().fallbackMusic();
    const QString folder = shop.settings.storage + "/mp3_secours/";
};

TEST_F(Mirror, DeletesWhatIsNotListedAndFetchesWhatIsMissingLastFirst) {
    for (const char* file : {"A/kept é.mp3", "A/unlisted.mp3", "A/.hidden", "A/deeper/x.mp3", "Old/x.mp3", "stray.mp3"})
        writeFile(folder + file, "local");
    // A listed file without content counts as missing.
    writeFile(folder + "A/empty.mp3", {});
    offer({"a+b@c (100%).mp3", "kept é.mp3", "empty.mp3", "un été.mp3", "LOUD.MP3", "cœur à 1€.mp3"});
    synchronise();

    EXPECT_EQ(wireForm(shop.lastRequest("loadCCSecours")), wireForm(demo::DemoShop::ID));
    // The listing in reverse, without the files already there. The empty file is only deleted in
    // this round and is fetched in the next. Characters up to U+00FF are written as %E9, higher
    // ones as %u0153.
    EXPECT_THAT(fetched(), ElementsAre("A/c%u0153ur%20%E0%201%u20AC.mp3", "A/LOUD.MP3", "A/un%20%E9t%E9.mp3",
                                       "A/a+b@c%20%28100%25%29.mp3"));
    // A file directly in the mirror folder is left alone; unlisted files, hidden ones and whole
    // unlisted folders go.
    EXPECT_THAT(filesBelow(folder), UnorderedElementsAre("stray.mp3", "A/kept é.mp3", "A/a+b@c (100%).mp3",
                                                         "A/un été.mp3", "A/LOUD.MP3", "A/cœur à 1€.mp3"));
    EXPECT_EQ(readFile(folder + "A/kept é.mp3"), "local");
    EXPECT_TRUE(readFile(folder + "A/un été.mp3") == TRACK);
    // The queue holds what was on disk before the downloads, so the new tracks join it at the next
    // synchronisation.
    ASSERT_THAT(labels(), ElementsAre("kept é"));
    EXPECT_EQ(
        *shop.core().secoursQueueList.at(0),
        (QueueItem{
            .label = "kept é", .source = "file://" + folder + "A/kept%20%C3%A9.mp3", .duration = 5, .type = "mp3"}));

    synchronise();
    EXPECT_THAT(fetched(), ElementsAre("A/empty.mp3"));
    // LOUD.MP3 is on disk by now but stays out of the queue, which does not take the upper-case
    // extension.
    EXPECT_THAT(labels(), UnorderedElementsAre("kept é", "a+b@c (100%)", "un été", "cœur à 1€"));
}

TEST_F(Mirror, DeletesOnlyOnTheServicesWord) {
    for (const char* file : {"A/a.mp3", "B/b.mp3", "C/c.mp3"})
        writeFile(folder + file, "local");
    const ValueList dirs{"A", "B", "C"};

    shop.service.refuse("loadCCSecours");
    synchronise();
    // No list of folders, or something else in its place, says nothing of what to keep.
    for (const Value& listing : ValueList{{},
                                          Record{},
                                          Record{{"details", ValueList{ValueList{}}}},
                                          Record{{"dirs", "A"}},
                                          Record{{"dirs", Record{{"0", "A"}}}},
                                          Record{{"dirs", dirs}},
                                          Record{{"dirs", dirs}, {"details", ValueList{{}, "b"}}}}) {
        list(listing);
        synchronise();
    }
    EXPECT_THAT(filesBelow(folder), SizeIs(3));

    // Here "details" is a record keyed by index. Folder 0 has an empty list and loses its file,
    // folder 1 has no entry and keeps its own, and folder 2 still lists c.mp3.
    list(Record{{"dirs", dirs}, {"details", Record{{"0", ValueList{}}, {"2", ValueList{"c.mp3"}}}}});
    synchronise();
    EXPECT_THAT(filesBelow(folder), ElementsAre("B/b.mp3", "C/c.mp3"));

    // An empty list of folders, unlike a missing one, is a valid answer and empties the mirror.
    list(Record{{"dirs", ValueList{}}});
    synchronise();
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_THAT(labels(), IsEmpty());
    EXPECT_THAT(shop.logged("ATTENTION liste secours mp3 vide !!!"), SizeIs(1));
}

TEST_F(Mirror, NoNameAndNoLinkLeadsOutOfItsFolder) {
    const QString outside = shop.settings.storage + "/outside";
    writeFile(outside + "/keep.mp3", "mine");
    writeFile(outside + "/empty.txt", {});
    QDir().mkpath(folder + "A");
    // The first link points to a file that does not exist yet, so writing through it would create
    // new.mp3 outside. The others would lead a download or a deletion into the outside folder.
    ASSERT_TRUE(QFile::link(outside + "/new.mp3", folder + "A/a.mp3") && QFile::link(outside, folder + "A/deeper") &&
                QFile::link(outside, folder + "Listed") && QFile::link(outside, folder + "Unlisted"));

    // The explicit length of 4 keeps the NUL character inside the last name instead of ending the
    // text there.
    const ValueList bad{
        "", ".", "..", "../outside", "../../outside/x.mp3", outside, "..\\x.mp3", {}, QString::fromLatin1("..\0x", 4)};
    const Value oneFile = ValueList{"a.mp3"};
    // The one-file list is repeated for each bad folder and for "Listed"; "A" gets the bad names
    // as files, followed by a good one.
    list(Record{{"dirs", bad + ValueList{"Listed", "A"}},
                {"details", ValueList(bad.size() + 1, oneFile) + ValueList{Value(bad + oneFile.toList())}}});
    shop.service.serve(WEB + "A/a.mp3", TRACK);
    shop.service.serve(WEB + "Listed/a.mp3", TRACK);
    synchronise();

    EXPECT_THAT(fetched(), ElementsAre("A/a.mp3", "Listed/a.mp3"));
    // Nine bad names, each met once as a folder and once as a file, make 18 lines.
    EXPECT_THAT(shop.logged("Skipping the unusable name"), SizeIs(2 * bad.size()));
    EXPECT_THAT(filesBelow(folder), ElementsAre("A/a.mp3", "Listed/a.mp3"));
    EXPECT_THAT(filesBelow(outside), ElementsAre("empty.txt", "keep.mp3"));

    QDir(folder).removeRecursively();
    // Now the mirror folder itself is a link. chopped(1) drops the trailing slash so that the path
    // names the link.
    ASSERT_TRUE(QFile::link(outside, folder.chopped(1)));
    synchronise();
    EXPECT_THAT(filesBelow(outside), ElementsAre("empty.txt", "keep.mp3"));
}

TEST_F(Mirror, AFailedDownloadLeavesNothingAndIsFetchedNextTime) {
    writeFile(folder + "A/mirrored.mp3", TRACK);
    offer({"mirrored.mp3", "good.mp3", "cut.mp3", "gone.mp3", "large.mp3"});
    shop.service.cutPath(WEB + "A/cut.mp3");
    shop.service.failPath(WEB + "A/gone.mp3", 503);
    shop.service.serveGenerated(WEB + "A/large.mp3", 3 << 20);

    // A limit on the size of files stands in for a full disk.
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops, to 2 MiB, which the 3 MiB file exceeds. The hard limit stays, so
    // the old value can be set again.
    const rlimit small{2 << 20, before.rlim_max};
    // Without this the signal sent on passing the limit would end the test process; ignored, it
    // lets the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    synchronise();
    // The limit holds for the whole process, so it is lifted before anything else is checked.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_THAT(filesBelow(folder), ElementsAre("A/good.mp3", "A/mirrored.mp3"));
    EXPECT_TRUE(readFile(folder + "A/mirrored.mp3") == TRACK);
    EXPECT_THAT(shop.logged("Cannot download"), SizeIs(3));

    shop.service.restorePath(WEB + "A/cut.mp3");
    shop.service.restorePath(WEB + "A/gone.mp3");
    synchronise();
    // The large file needed no repair on the service, only the old limit. The two files that were
    // already complete are not asked for again.
    EXPECT_THAT(fetched(), ElementsAre("A/large.mp3", "A/gone.mp3", "A/cut.mp3"));
    EXPECT_THAT(filesBelow(folder), SizeIs(5));
}

TEST_F(Mirror, ANewListSparesTheRunningDownloadOnlyIfItStillNamesIt) {
    for (const bool stillListed : {true, false}) {
        QDir(folder).removeRecursively();
        shop.service.forgetReceived();
        offer({"dropped.mp3", "running.mp3"});
        // running.mp3 is last in the list and so is fetched first; dropped.mp3 is still waiting
        // when the new list arrives.
        synchroniseUntilStalledAt("A/running.mp3");
        // As a file system would have it that has no nameless files.
        writeFile(folder + "A/running.mp3.XyZabc", {});

        const QStringList files = stillListed ? QStringList{"running.mp3", "new.mp3"} : QStringList{"new.mp3"};
        offer(files);
        const Recorded listed(shop.core(), RadioEvents::CC_SECOURS_LOADED);
        mirror.start();
        ASSERT_TRUE(waitUntil([&] { return listed.count() == 1; }));
        // remove() succeeds only if the file is still there, so the partial file must survive
        // while its track is listed and be gone otherwise.
        EXPECT_EQ(QFile::remove(folder + "A/running.mp3.XyZabc"), stillListed);
        shop.service.release();
        shop.clock.advance(5s);

        EXPECT_THAT(fetched(), ElementsAre("A/running.mp3", "A/new.mp3"));
        // A download that is no longer listed may run to its end, but its file must not stay.
        EXPECT_THAT(filesBelow(folder), SizeIs(files.size()));
    }
}

TEST_F(Mirror, ADownloadWaitsForTheOneThatRuns) {
    const QString picture = "medias/sorvane/gridmodels/300x170/model7.jpg";
    offer({"a.mp3"});
    synchroniseUntilStalledAt("A/a.mp3");
    // A picture missing on disk makes the cache ask for a download while the track still hangs.
    QFile::remove(shop.settings.storage + "/sorvane/medias/gridmodels/300x170/model7.jpg");
    shop.engine().pictures().start();
    ASSERT_TRUE(waitUntil([&] { return !shop.logged(picture).isEmpty(); }));
    // The cache has asked, and the downloader has not begun.
    EXPECT_THAT(shop.logged("start download " + shop.settings.urlWeb + picture), SizeIs(1));

    shop.service.release();
    shop.settle();
    EXPECT_THAT(shop.service.requests(picture), SizeIs(1));
    EXPECT_THAT(filesBelow(folder), ElementsAre("A/a.mp3"));
}

TEST(MirrorDeathTest, AKillDuringADownloadLeavesNoTrack) {
    // The player to kill is this test run again in a second process, which learns the folder from its environment.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Stays empty in the second process, so only the first one owns the folder and removes it.
    std::optional<QTemporaryDir> scratch;
    if (!qEnvironmentVariableIsSet("KILLED_PLAYER_FOLDER"))
        qputenv("KILLED_PLAYER_FOLDER", scratch.emplace().path().toUtf8());
    const QString storage = qEnvironmentVariable("KILLED_PLAYER_FOLDER");

    const auto dieHalfWay = [&storage] {
        // A killed process cannot clean up, so its temporary files go into the folder that the
        // first process removes.
        qputenv("TMPDIR", storage.toUtf8());
        Shop shop;
        shop.settings.storage = storage;
        shop.restart();
        shop.service.answer(
            "loadCCSecours",
            Record{{"code", "OK"},
                   {"result", Record{{"dirs", ValueList{"A"}}, {"details", ValueList{Value(ValueList{"a.mp3"})}}}}});
        shop.service.serveGenerated(WEB + "A/a.mp3", 4 << 20);
        shop.service.stallPath(WEB, 2 << 20);
        shop.start();
        shop.core().tryLogin(demo::DemoShop::LOGIN, demo::DemoShop::PASSWORD);
        // Waits for a sign of progress, so the kill falls within the download: the service stops
        // at 2 of 4 MiB. If none comes, the function returns and the expected signal is missing.
        if (waitUntil([&] { return !shop.logged("bytesLoaded").isEmpty(); }))
            std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieHalfWay(), testing::KilledBySignal(SIGKILL), "");
    // Lets a repeated run in this process make a new folder of its own.
    qunsetenv("KILLED_PLAYER_FOLDER");

    Shop shop;
    shop.settings.storage = storage;
    shop.restart();
    // Proves that the killed player had got as far as making the folder; otherwise an empty queue
    // would say nothing.
    ASSERT_TRUE(QFileInfo(storage + "/mp3_secours/A").isDir());
    shop.engine().fallbackMusic().makeSecoursList();
    EXPECT_TRUE(shop.core().secoursQueueList.isEmpty());
}

} // namespace
} // namespace tessarune::test
