/*
 * Keeps local copies of the pictures and decides whether a screen gets a local or a web address. A
 * run goes from `start` to the descriptor, then to a purge if the version differs, then to the
 * download of what is missing. The later steps run in callbacks, so `start` returns before the
 * work is done. The path functions share `isDownloadDone_` with the run, and the same relative
 * path serves for the web address and the local file.
 */
#include "controllers/SynchroMedias.h"

#include "controllers/LocalStores.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "helpers/DeviceFolders.h"
#include "models/Radio.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/http/HttpClient.h"
#include "platform/stores/Stores.h"

namespace tessarune {
namespace {

constexpr LogChannel LOG("MediasSynchro");

constexpr char CACHE_FOLDER[] = "sorvane/medias";
constexpr char DESCRIPTOR[] = "medias_descriptor.txt";
constexpr char VERSION_KEY[] = "medias_version";

QString radioPicture(const Radio& radio) {
    // `pic_mini` only selects the folder; the file name comes from the id. Radio 42 with a
    // non-empty `pic_mini` gives "suggestions/specifique/300x170/42.jpg".
    const bool hasOwnPicture = !radio.radioext.pic_mini.isEmpty();
    return QString(hasOwnPicture ? "suggestions/specifique/300x170/%1.jpg" : "suggestions/300x170/%1.jpg")
        .arg(radio.id);
}

QString ruziziPicture(int number) {
    return QString("ruzizilists/300x170/playlist_%1.jpg").arg(number);
}

QString ambiancePicture(int number) {
    return QString("ambiances/amb_client/300x170/ambiance%1.jpg").arg(number);
}

QString gridPicture(int number) {
    return QString("gridmodels/300x170/model%1.jpg").arg(number);
}

/// The descriptor is made of lines "key=value".
int versionIn(const QByteArray& descriptor) {
    // Without a "version=" line the result stays 0, and if there are several the last one counts.
    int version = 0;
    for (const QString& line : QString::fromUtf8(descriptor).split('\n')) {
        if (line.startsWith("version="))
            version = Value(line.section('=', 1, 1)).toLeadingInt();
    }
    return version;
}

} // namespace

// `URL_WEB` ends with "/", so the folder is appended directly. Platform and core are held by
// reference and must outlive this object.
SynchroMedias::SynchroMedias(const Platform& platform, const RadioCore& core, DownloadQueue& queue)
    : platform_(platform), core_(core), webFolder_(core.URL_WEB + "medias/sorvane/"),
      downloads_(queue, LOG, [this] { announceCompletion(); }) {}

QString SynchroMedias::getMEDIA_LOCAL_DIR() const {
    return DeviceFolders::root(platform_) + '/' + CACHE_FOLDER;
}

bool SynchroMedias::ensureFolder() const {
    return DeviceFolders::ensure(DeviceFolders::root(platform_), CACHE_FOLDER);
}

void SynchroMedias::start() {
    // Addresses go back to the web before anything else, because the purge may remove the local
    // copies.
    isDownloadDone_ = false;
    downloads_.cancel();
    // The number keeps a proxy from answering with an old copy.
    const QString address = webFolder_ + DESCRIPTOR + "?reload=" + Value(platform_.clock.random()).toText();
    descriptor_ = platform_.http.get(address, [this](const HttpResult& result) { readDescriptor(result); });
}

void SynchroMedias::readDescriptor(const HttpResult& descriptor) {
    if (descriptor.ok()) {
        purgeUnlessVersionIs(versionIn(descriptor.body));
    } else {
        isDownloadDone_ = true;
        platform_.alerts.show("File " + webFolder_ + DESCRIPTOR + " not found", "Erreur");
    }
    // This also runs when the descriptor could not be had: nothing is purged then, but gaps in the
    // cache are still filled.
    fetchMissingPictures();
}

void SynchroMedias::purgeUnlessVersionIs(int remoteVersion) {
    Store& store = platform_.stores.open(LocalStores::CONFIG);
    const int localVersion = store.value(VERSION_KEY).toLeadingInt();
    LOG.info(QString("Medias cache remote_version:%1 / local_version:%2").arg(remoteVersion).arg(localVersion));
    // The folder is made at start-up: without it there is nothing to purge, and no version to take for granted.
    if (remoteVersion == localVersion || !DeviceFolders::isRealFolder(QFileInfo(getMEDIA_LOCAL_DIR())))
        return;
    // The version is stored only after the folder is gone. With 7 on the server and 5 here, a
    // failed removal leaves 5 in the store, so the next run tries again.
    if (DeviceFolders::remove(getMEDIA_LOCAL_DIR()))
        store.set(VERSION_KEY, remoteVersion);
    else
        DEFAULT_LOG.warn("can't delete media cache");
}

void SynchroMedias::fetchMissingPictures() {
    const QString cache = getMEDIA_LOCAL_DIR();
    // The folder has to be made again here, since the purge may just have removed it.
    const bool hasCache = ensureFolder();
    QList<Download> missing;
    for (const QString& picture : hasCache ? allPictures() : QStringList()) {
        const QFileInfo copy(cache + '/' + picture);
        // The last part of the path is cut off to get the subfolder:
        // "gridmodels/300x170/model3.jpg" needs "gridmodels/300x170". If it cannot be made, only
        // this picture is passed over.
        if (!DeviceFolders::ensure(cache, picture.section('/', 0, -2)))
            continue;
        // An empty file does not count as a copy and is fetched again.
        if (DeviceFolders::isRealFile(copy) && copy.size() > 0)
            continue;
        // Whatever occupies the place must go first; if it cannot be removed, the picture is left
        // out of this run.
        if (DeviceFolders::remove(copy.filePath()))
            missing.append({webFolder_ + picture, copy.filePath(), webFolder_ + picture, LARGEST_PICTURE});
    }
    // With nothing to fetch, no completion is announced, so the flag is raised here.
    if (missing.isEmpty())
        isDownloadDone_ = true;
    downloads_.fetch(missing);
}

void SynchroMedias::announceCompletion() {
    // The flag comes before the event, so that a listener asking for a path at once gets the local
    // address.
    isDownloadDone_ = true;
    dispatch(RadioEvents::SYNCHRO_MEDIAS_COMPLETE);
}

// The radio lists are read at the moment of the call, so a radio that arrives later waits for the
// next `start`. The numbered pictures make 75 + 75 + 75 = 225 entries, whatever the account holds.
QStringList SynchroMedias::allPictures() const {
    QStringList pictures;
    for (const Shared<Radio>& radio : core_.listRadiosForActivity.items() + core_.listRadiosGenre.items())
        pictures.append(radioPicture(*radio));
    for (int number = 1; number <= RadioCore::MAX_PIC_RUZIZI; ++number)
        pictures.append(ruziziPicture(number));
    for (int number = 1; number <= RadioCore::MAX_PIC_AMBIANCE; ++number)
        pictures.append(ambiancePicture(number));
    for (int number = 1; number <= RadioCore::MAX_PIC_GRID; ++number)
        pictures.append(gridPicture(number));
    return pictures;
}

QString SynchroMedias::addressOf(const QString& picture) const {
    return isDownloadDone_ ? DeviceFolders::fileAddress(getMEDIA_LOCAL_DIR() + '/' + picture) : webFolder_ + picture;
}

QString SynchroMedias::getSuggestionPath300x170(const Radio& radio) const {
    return addressOf(radioPicture(radio));
}

QString SynchroMedias::getRuziziPath300x170(int number) const {
    return addressOf(ruziziPicture(number));
}

QString SynchroMedias::getAmbiancePath300x170(int number) const {
    return addressOf(ambiancePicture(number));
}

QString SynchroMedias::getGridPath300x170(int number) const {
    return addressOf(gridPicture(number));
}

} // namespace tessarune
