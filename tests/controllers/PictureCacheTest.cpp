/*
 * Runs picture synchronisation against a simulated shop whose clock moves only when a test
 * advances it. A log-in makes the engine read the descriptor, compare its version with the stored
 * one, empty the cache if they differ and fetch missing pictures. The tests then look at three
 * sides of the result: the requests the web server received, the files in the cache folder and the
 * addresses the getters return. State such as the stored version and the descriptor to serve has
 * to be set before the log-in that uses it.
 */
#include "controllers/LocalStores.h"
#include "controllers/SynchroMedias.h"
#include "controllers/SynchroSecours.h"
#include "models/Radio.h"
#include "support/Files.h"
#include "support/rig/Shop.h"

#include <QRegularExpression>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const QString WEB = "medias/sorvane/";
const QString DESCRIPTOR = WEB + "medias_descriptor.txt";
const QString GRID_7 = "gridmodels/300x170/model7.jpg";
const QString RUZIZI_75 = "ruzizilists/300x170/playlist_75.jpg";

/// Keeps a file from being deleted, even by the superuser, for as long as it lives; where the file system or the
/// user's rights allow it.
class Undeletable {
public:
    // setFlag() reads path_, so path_ must stay declared before held_.
    explicit Undeletable(const QString& path) : path_(path), held_(setFlag(true)) {}
    ~Undeletable() {
        // Clears the flag only if this object managed to set it; a file left immutable could not
        // be removed afterwards.
        if (held_)
            setFlag(false);
    }
    bool isHeld() const { return held_; }

private:
    bool setFlag(bool immutable) const {
        const int file = ::open(QFile::encodeName(path_).constData(), O_RDONLY);
        int flags = 0;
        // The current flags are read first so that the file's other attributes survive the write.
        // A failed open or read leaves done false, and the short circuit below then skips the
        // write.
        bool done = file >= 0 && ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        if (file >= 0)
            ::close(file);
        return done;
    }

    QString path_;
    bool held_;
};

class PictureCache : public testing::Test {
protected:
    explicit PictureCache(const ShopOptions& options = {}) : shop(options) {}

    /// The pictures asked of the web server since the last look.
    QStringList fetched() {
        // The descriptor lies under the same web folder, so it is filtered out here. The request
        // log is cleared at the end, which makes a second call report new requests only.
        QStringList paths;
        for (const demo::HttpRequest& request : shop.service.requests(WEB)) {
            if (request.path != DESCRIPTOR)
                paths.append(request.path.sliced(WEB.size()));
        }
        shop.service.forgetReceived();
        return paths;
    }
    Store& store() { return shop.device().stores.open(LocalStores::CONFIG); }

    // Must stay the first member: the initialisers below all use it, and it has to outlive the
    // recorder attached to its pictures.
    Shop shop;
    SynchroMedias& pictures = shop.engine().pictures();
    const QString cache = shop.settings.storage + "/sorvane/medias/";
    Recorded<NoPayload> completed{pictures, RadioEvents::SYNCHRO_MEDIAS_COMPLETE};
};

class PictureCacheOfNewDevice : public PictureCache {
protected:
    PictureCacheOfNewDevice() : PictureCache({.picturesCached = false}) {}
};

TEST_F(PictureCacheOfNewDevice, FillsUpInTurnWithTheFallbackMusic) {
    shop.logIn();
    const Radio& ownPicture = *shop.core().listRadiosForActivity.findById(103);
    const auto addresses = [&] {
        return QStringList{pictures.getSuggestionPath300x170(ownPicture),
                           pictures.getSuggestionPath300x170(*shop.core().listRadiosGenre.findById(201)),
                           pictures.getRuziziPath300x170(75), pictures.getAmbiancePath300x170(1),
                           pictures.getGridPath300x170(7)};
    };
    const QStringList paths{"suggestions/specifique/300x170/103.jpg", "suggestions/300x170/201.jpg", RUZIZI_75,
                            "ambiances/amb_client/300x170/ambiance1.jpg", GRID_7};
    // Matching the empty start of each string puts the folder in front of it. It works on a copy,
    // since replaceInStrings() changes the list in place.
    const auto below = [&](const QString& folder) {
        return QStringList(paths).replaceInStrings(QRegularExpression("^"), folder);
    };

    // Three seconds in, both downloads are under way, so neither waits for the other to end. The
    // getters still give web addresses, although seven pictures are already on disk.
    shop.clock.advance(3s);
    EXPECT_THAT(filesBelow(shop.engine().fallbackMusic().getSECOURS_LOCAL_DIR()), SizeIs(6));
    EXPECT_THAT(filesBelow(cache), SizeIs(7));
    EXPECT_EQ(addresses(), below(shop.settings.urlWeb + WEB));

    ASSERT_TRUE(shop.clock.advanceUntil([this] { return completed.count() > 0; }, 5min));
    EXPECT_EQ(addresses(), below("file://" + cache));
    const QStringList order = fetched();
    const qsizetype radios = shop.core().listRadiosForActivity.size() + shop.core().listRadiosGenre.size();
    // Radio pictures come first, then three series of 75. With 10 radios, index 10 + 74 = 84 would
    // be the 75th picture after them, playlist_75.
    ASSERT_THAT(order, SizeIs(radios + 3 * 75));
    EXPECT_EQ(order[radios + 74], RUZIZI_75);
    EXPECT_EQ(order.last(), "gridmodels/300x170/model75.jpg");
    // As many files as requests: no picture was asked for twice and none was lost.
    EXPECT_THAT(filesBelow(cache), SizeIs(order.size()));
    for (const QString& path : paths)
        EXPECT_TRUE(readFile(cache + path) == readFile(shop.service.catalogue().filePath("web/" + WEB + path)));
    EXPECT_EQ(store().value("medias_version"), Value(1));

    // With nothing to fetch, a run ends at once and without a word.
    pictures.start();
    // Starting a run puts the web addresses back, even with a full cache, until the pending events
    // have been handled.
    EXPECT_EQ(addresses(), below(shop.settings.urlWeb + WEB));
    shop.settle();
    EXPECT_EQ(addresses(), below("file://" + cache));
    shop.clock.advance(2s);
    EXPECT_THAT(fetched(), IsEmpty());
    // Still the one event of the first run: a run that fetched nothing does not announce its
    // completion.
    EXPECT_EQ(completed.count(), 1);
}

TEST_F(PictureCache, FetchesWhatIsMissingOrEmptyAndWhatFailedNextTime) {
    // One picture is absent and the other is an empty file; both count as missing. The server
    // refuses the second, so only the grid picture can arrive.
    QFile::remove(cache + GRID_7);
    writeFile(cache + RUZIZI_75, {});
    shop.service.failPath(WEB + RUZIZI_75);
    shop.logIn();
    shop.clock.advance(2s);
    EXPECT_THAT(fetched(), ElementsAre(RUZIZI_75, GRID_7));
    // The failed download leaves no empty file behind, and the run is still reported complete.
    EXPECT_FALSE(QFile::exists(cache + RUZIZI_75));
    EXPECT_EQ(completed.count(), 1);

    shop.service.restoreAll();
    shop.logIn();
    shop.clock.advance(2s);
    // The grid picture arrived last time, so only the one that failed is asked for again.
    EXPECT_THAT(fetched(), ElementsAre(RUZIZI_75));
}

TEST_F(PictureCache, IsEmptiedByAnotherVersionOnly) {
    // Stored value, descriptor text and the version expected from it. A stored "3" equals 3, the
    // later of two version lines counts, and text after the number is ignored. A version that is
    // absent or not a number gives 0, which matches an empty store but not a stored 3.
    const QList<std::tuple<Value, QByteArray, int>> cases{
        {3, "version=3\r\nother=4\r\n", 3},
        {"3", "version=2\nversion=3 beta=9", 3},
        {{}, "name=pictures\nold_version=2\nversion=new", 0},
        {3, "version=4", 4},
        {3, "", 0},
    };
    for (const auto& [stored, descriptor, version] : cases) {
        // Written anew in each round, because an earlier case may have emptied the cache.
        writeFile(cache + "old.jpg", "old");
        store().set("medias_version", stored);
        shop.service.serve(DESCRIPTOR, descriptor);
        shop.logIn();
        EXPECT_EQ(QFile::exists(cache + "old.jpg"), stored.toInt() == version) << descriptor.toStdString();
        EXPECT_EQ(store().value("medias_version").toInt(), version);
    }
    const auto asked = shop.service.requests(DESCRIPTOR);
    // The reload parameter changes between requests, so an HTTP cache cannot answer with an old
    // descriptor.
    EXPECT_NE(asked.first().query["reload"], asked.last().query["reload"]);
}

TEST_F(PictureCache, APurgeThatCannotBeDoneStoresNoVersion) {
    store().set("medias_version", 3);
    shop.service.serve(DESCRIPTOR, "version=4");
    // Gone since the start: there is nothing to delete, and the new version is not taken for granted.
    shop.start();
    // Removed only after start(), which creates the folder.
    QDir(cache).removeRecursively();
    shop.logIn();
    EXPECT_EQ(store().value("medias_version"), Value(3));
    EXPECT_TRUE(QFileInfo(cache).isDir()) << "made again for the pictures";

    writeFile(cache + "kept.jpg", "old");
    // Needs the file to exist already. It is released when the test body ends, before the fixture
    // is destroyed.
    const Undeletable kept(cache + "kept.jpg");
    // Setting the flag takes a privilege and a file system that supports it. The checks above have
    // already run by then.
    if (!kept.isHeld())
        GTEST_SKIP() << "No file can be kept from deletion here";
    shop.logIn();
    EXPECT_EQ(store().value("medias_version"), Value(3));
    const auto warned = std::ranges::find_if(
        shop.device().console.lines(), [](const ConsoleLine& line) { return line.text == "can't delete media cache"; });
    ASSERT_NE(warned, shop.device().console.lines().end());
    EXPECT_EQ(warned->channel, DEFAULT_LOG.name());
    EXPECT_EQ(warned->level, LogLevel::Warn);
}

TEST_F(PictureCache, WithoutADescriptorItWarnsAndUsesWhatItHas) {
    store().set("medias_version", 3);
    QFile::remove(cache + RUZIZI_75);
    shop.service.failPath(DESCRIPTOR);
    shop.logIn();
    EXPECT_THAT(shop.device().alerts.waiting(),
                ElementsAre(Alert{"File " + shop.settings.urlWeb + DESCRIPTOR + " not found", "Erreur"}));
    // Read before the clock moves: with no version to compare, the cache is kept and its local
    // addresses are in use straight after the log-in.
    EXPECT_EQ(pictures.getGridPath300x170(7), "file://" + cache + GRID_7);
    shop.clock.advance(2s);
    EXPECT_THAT(fetched(), ElementsAre(RUZIZI_75));
}

TEST_F(PictureCache, NeitherWritesNorDeletesThroughALink) {
    const QString outside = shop.settings.storage + "/outside";
    writeFile(outside + "/keep.txt", "mine");
    QFile::remove(cache + RUZIZI_75);
    // The link's target does not exist, so a download written through it would create new.jpg in
    // the outside folder.
    ASSERT_TRUE(QFile::link(outside + "/new.jpg", cache + RUZIZI_75));
    QDir(cache + "gridmodels").removeRecursively();
    // Here a whole folder is a link. All grid pictures have to be fetched again, and following the
    // link would put them outside.
    ASSERT_TRUE(QFile::link(outside, cache + "gridmodels"));
    shop.logIn();
    shop.clock.advance(4s);
    EXPECT_TRUE(QFile::exists(cache + GRID_7));

    // Another version now empties the cache; a deletion that followed this link would take
    // keep.txt with it.
    ASSERT_TRUE(QFile::link(outside, cache + "link"));
    shop.service.serve(DESCRIPTOR, "version=2");
    shop.logIn();
    // Checked before the clock advances, so the picture has not been fetched again yet.
    EXPECT_FALSE(QFile::exists(cache + GRID_7));
    EXPECT_THAT(filesBelow(outside), ElementsAre("keep.txt"));
}

TEST_F(PictureCache, LivesInTheDocumentsOnADesktop) {
    // Set before start(), which is when the folders are chosen and created.
    shop.device().runtime.os = "Windows 10";
    shop.start();
    const QString documents = shop.device().runtime.documents;
    // This path comes without a closing slash, whereas the fallback music folder below ends with
    // one.
    EXPECT_EQ(pictures.getMEDIA_LOCAL_DIR(), documents + "/sorvane/medias");
    EXPECT_TRUE(QFileInfo(pictures.getMEDIA_LOCAL_DIR()).isDir());
    EXPECT_EQ(shop.engine().fallbackMusic().getSECOURS_LOCAL_DIR(), documents + "/mp3_secours/");
}

} // namespace
} // namespace tessarune::test
