/*
 * Keeps the local fallback music folders in step with the service's list and builds the core's
 * queue from them. start() sends the request; its answer comes back as the CC_SECOURS_LOADED
 * event, on which mirror() deletes what is not listed, hands the missing files to the download
 * list and ends by calling makeSecoursList(). That last method reads the disk rather than the
 * listing, so it can also be called without a listing. The download list is shared by all these
 * steps: it is asked which files are being written before they are deleted.
 */
#include "controllers/SynchroSecours.h"

#include "controllers/Controller.h"
#include "controllers/RadioCore.h"
#include "controllers/actions/PlaybackActions.h"
#include "events/RadioEvents.h"
#include "helpers/DeviceFolders.h"
#include "helpers/Shuffle.h"
#include "helpers/ToolsAir.h"
#include "models/QueueItem.h"
#include "platform/Platform.h"

namespace tessarune {
namespace {

// Also handed to the download list by the constructor, so both log under this name.
constexpr LogChannel LOG("SecoursSynchro");

constexpr char FOLDER[] = "mp3_secours";
constexpr QLatin1StringView EXTENSION(".mp3");
/// A track's length is not known before it is loaded.
constexpr int NOMINAL_DURATION = 5;

/// The web server's own escaping: "%E9" for a Latin-1 character, "%u20AC" for any other.
QString escaped(const QString& path) {
    QString text;
    for (const QChar character : path) {
        const char16_t code = character.unicode();
        const QString digits = QString::number(code, 16).toUpper();
        // The bound of 128 is needed because isLetterOrNumber() also accepts accented and
        // non-Latin letters. A space has code 32, hex 20, and gives "%20"; "œ" has code 339, hex
        // 153, and is padded to "%u0153".
        if (code < 128 && (character.isLetterOrNumber() || QStringView(u"@*_+-./").contains(character)))
            text += character;
        else
            text += code < 256 ? '%' + digits.rightJustified(2, '0') : "%u" + digits.rightJustified(4, '0');
    }
    return text;
}

bool isUsable(const QString& name) {
    const bool usable = DeviceFolders::isPlainName(name);
    if (!usable)
        LOG.warn("Skipping the unusable name \"" + name + '"');
    return usable;
}

/// The names of the files of the folder at that position; nothing when the listing does not say.
std::optional<QStringList> filesAt(const Value& listing, qsizetype position) {
    const Value& details = listing["details"];
    // A list with a gap arrives as a record keyed by position.
    const Value list = details.isRecord() && listing["dirs"].isList() ? details[QString::number(position)]
                                                                      : details.toList().value(position);
    // No value at all and an empty list mean different things to mirror(): the first leaves the
    // folder's files alone, the second empties the folder.
    if (!list.isList() && !list.isRecord())
        return std::nullopt;
    QStringList files;
    for (const Value& file : list.toList()) {
        if (isUsable(file.toText()))
            files.append(file.toText());
    }
    // synchroDir() strikes a name off once for each file it finds, so a name listed twice would be
    // left over and fetched again.
    files.removeDuplicates();
    return files;
}

// The file name must end with EXTENSION, as its length is cut off unchecked: "jazz.mp3" loses four
// characters and gives the label "jazz".
Shared<QueueItem> entryOf(const QFileInfo& file) {
    return std::make_shared<QueueItem>(QueueItem{.label = file.fileName().chopped(EXTENSION.size()),
                                                 .source = DeviceFolders::fileAddress(file.filePath()),
                                                 .duration = NOMINAL_DURATION,
                                                 .type = QueueItem::TYPE_MP3});
}

} // namespace

// The subscription is the last member, so it is made after the download list that mirror() uses,
// and destroyed before it.
SynchroSecours::SynchroSecours(const Platform& platform, RadioCore& core, Controller& controller, DownloadQueue& queue)
    : platform_(platform), core_(core), controller_(controller), downloads_(queue, LOG),
      listings_(core.listen(RadioEvents::CC_SECOURS_LOADED, this, &SynchroSecours::mirror)) {}

QString SynchroSecours::getSECOURS_LOCAL_DIR() const {
    return DeviceFolders::root(platform_) + '/' + FOLDER + '/';
}

bool SynchroSecours::ensureFolder() const {
    return DeviceFolders::ensure(DeviceFolders::root(platform_), FOLDER);
}

void SynchroSecours::start() {
    // Downloads still waiting from an earlier listing go first; the new answer decides again what
    // is missing.
    downloads_.dropWaiting();
    controller_.start<ALoadCCSecours>();
}

void SynchroSecours::mirror(const Value& listing) {
    // Only a list of folders, empty or not, says which to keep: an answer without one, or with something else in its
    // place, does not say that the shop should do without its fallback music.
    if (!listing["dirs"].isList())
        return LOG.warn("The service has sent no list of fallback folders");
    if (!ensureFolder())
        return;

    const ValueList dirs = listing["dirs"].toList();
    QStringList claimed;
    QList<Download> missing;
    // The position counts skipped folders too, because it is also the key to the folder's files in
    // "details".
    for (qsizetype position = 0; position < dirs.size(); ++position) {
        const QString folder = dirs[position].toText();
        if (!isUsable(folder) || claimed.contains(folder))
            continue;
        // Claimed before its files are looked up, so a folder whose files are not stated is still
        // kept. When a name comes twice, the first one counts; the second would otherwise delete
        // the files of the first.
        claimed.append(folder);
        if (const std::optional<QStringList> files = filesAt(listing, position))
            missing += synchroDir(folder, *files);
    }
    // Folders that no listed name has claimed are removed, which means all of them when "dirs" is
    // empty. Plain files lying directly in the root are left alone.
    for (const QFileInfo& entry : DeviceFolders::entries(getSECOURS_LOCAL_DIR())) {
        if (entry.isDir() && !claimed.contains(entry.fileName()))
            DeviceFolders::remove(entry.filePath());
    }

    // The list is handed over last to first: a/1, a/2, b/1 becomes b/1, a/2, a/1.
    std::ranges::reverse(missing);
    downloads_.fetch(missing);
    LOG.info("ended");
    makeSecoursList();
}

// `files` is a copy that serves as a checklist. With a.mp3 and b.mp3 listed and a.mp3 and c.mp3 on
// the disk, a.mp3 is struck off, c.mp3 is deleted, and b.mp3 remains to be fetched. If the folder
// cannot be made, nothing is fetched for it.
QList<Download> SynchroSecours::synchroDir(const QString& folder, QStringList files) const {
    const QString path = getSECOURS_LOCAL_DIR() + folder;
    if (!DeviceFolders::ensure(DeviceFolders::root(platform_), FOLDER + ('/' + folder)))
        return {};

    for (const QFileInfo& entry : DeviceFolders::entries(path)) {
        if (DeviceFolders::isRealFile(entry) && files.removeOne(entry.fileName()))
            continue;
        // A file being written is spared, as the first test keeps remove() from being called.
        // Something that bears a listed name but is not a real file is removed here, and its name
        // stays on the list to be fetched.
        if (downloads_.isWriting(entry.filePath()) || DeviceFolders::remove(entry.filePath()))
            continue;
        LOG.warn("impossible de supprimer " + entry.filePath());
        // It may be a link, which a download would write through.
        files.removeOne(entry.fileName());
    }

    QList<Download> missing;
    for (const QString& file : files) {
        const QString relative = folder + '/' + file;
        missing.append({core_.URL_WEB + "medias/secours/" + escaped(relative), path + '/' + file, relative,
                        LARGEST_FALLBACK_TRACK});
    }
    return missing;
}

void SynchroSecours::makeSecoursList() {
    SharedList<QueueItem> tracks;
    if (ensureFolder()) {
        const QString root = getSECOURS_LOCAL_DIR();
        // The test lets the clean-up recognise a file that a download is writing, which may still
        // be empty.
        ToolsAir::deleteZeroFile(root, [this](const QString& path) { return downloads_.isWriting(path); });
        for (const QFileInfo& folder : DeviceFolders::entries(root)) {
            if (!DeviceFolders::isRealFolder(folder))
                continue;
            for (const QFileInfo& file : DeviceFolders::entries(folder.filePath())) {
                // The comparison is case-sensitive: "a.MP3" is not taken.
                if (DeviceFolders::isRealFile(file) && file.fileName().endsWith(EXTENSION))
                    tracks.append(entryOf(file));
            }
        }
    }
    // Assigned even when the folder could not be made, in which case the former queue is replaced
    // by an empty one.
    core_.secoursQueueList.assign(Tools::shuffle(tracks, platform_.clock));

    if (core_.secoursQueueList.isEmpty())
        LOG.warn("ATTENTION liste secours mp3 vide !!!");
    else
        LOG.info(QString("liste secours nbr mp3 :%1").arg(core_.secoursQueueList.size()));
}

} // namespace tessarune
