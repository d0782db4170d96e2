/*
 * Fetches files one at a time, under a time limit, a size limit and a check of the free disk
 * space. `load` or `loadLast` puts a downloader in the shared queue, which calls `start` when its
 * turn comes; `watch` then follows the bytes as they arrive. Success, failure, lateness and want
 * of room all end in `finish`, which gives up the place in the queue at once and lets the callback
 * follow after a pause.
 */
#include "helpers/FileDownloader.h"

#include "platform/console/LogChannel.h"
#include "platform/http/HttpClient.h"

#include <QFileInfo>

namespace tessarune {
namespace {

constexpr LogChannel LOG("FileDownloader");

constexpr Milliseconds CALLBACK_DELAY = 500ms;
/// Long enough for a list to ask for its next file after the callback.
constexpr Milliseconds WHILE_IDLE = 2 * CALLBACK_DELAY;
constexpr qint64 BYTES_BETWEEN_REPORTS = 1 << 20;
constexpr qint64 BYTES_BETWEEN_ROOM_CHECKS = 1 << 20;
/// The least line on which the service's music, at 192 kbit/s, plays at all, with a little room for the mirror.
constexpr qint64 FLOOR_BYTES_PER_SECOND = 32 << 10;
/// For the connection and the head, as a document gets for all of it.
constexpr Milliseconds DEADLINE_GRACE = 60s;

} // namespace

Milliseconds downloadDeadline(qint64 largest, qint64 announced) {
    // With `largest` at 16 MiB, no announced length gives 512 s plus the 60 s of grace, and an
    // announced 1 MiB gives 32 s plus 60 s. A length above `largest` counts as `largest`.
    const qint64 size = announced >= 0 ? std::min(announced, largest) : largest;
    return DEADLINE_GRACE + Milliseconds(size * 1000 / FLOOR_BYTES_PER_SECOND);
}

void DownloadQueue::join(FileDownloader* downloader, bool atTheBack) {
    if (atTheBack) {
        back_.append(downloader);
        if (line_.isEmpty())
            idle_.startOnce(WHILE_IDLE);
        return;
    }
    idle_.stop();
    line_.append(downloader);
    if (line_.size() == 1)
        downloader->start();
}

void DownloadQueue::leave(FileDownloader* downloader) {
    back_.removeOne(downloader);
    // Read before the removal: only the head of the line runs, so taking out one that waits, or
    // one that has already left, must not start the head again.
    const bool wasRunning = line_.startsWith(downloader);
    line_.removeOne(downloader);
    if (wasRunning && !line_.isEmpty())
        line_.first()->start();
    else if (line_.isEmpty() && !back_.isEmpty())
        idle_.startOnce(WHILE_IDLE);
}

void DownloadQueue::startFromTheBack() {
    if (line_.isEmpty() && !back_.isEmpty())
        join(back_.takeFirst(), false);
}

bool DownloadQueue::hasRoomFor(const QString& file, qint64 coming) {
    const qint64 free = freeSpace_(QFileInfo(file).absolutePath());
    // A negative figure stops nothing: the download goes on as if there were room.
    if (free < 0)
        return true;
    if (free >= 2 * FREE_SPACE_MARGIN)
        isShortOfRoom_ = false;
    if (free - coming >= FREE_SPACE_MARGIN)
        return true;
    if (!std::exchange(isShortOfRoom_, true))
        LOG.warn(QString("Fewer than %1 MiB would be left free on the disk: files are not fetched until there is room")
                     .arg(FREE_SPACE_MARGIN >> 20));
    return false;
}

// The callback is moved out of its member before it is called, so the function being run outlives
// this downloader if it destroys it.
FileDownloader::FileDownloader(DownloadQueue& queue, QString address, QString file, qint64 largest)
    : remotePath(std::move(address)), localFile(std::move(file)), queue_(queue), largest_(largest),
      deadline_(queue.clock_, [this] { endAtDeadline(); }),
      pause_(queue.clock_, [this] { std::exchange(downloadCompleteCallback_, nullptr)(fileName()); }) {}

FileDownloader::~FileDownloader() {
    // The transfer stops before the place is given up, because `leave` may start the next download
    // at once.
    transfer_.abort();
    queue_.leave(this);
}

void FileDownloader::load(Callback callback) {
    downloadCompleteCallback_ = std::move(callback);
    queue_.join(this, false);
}

void FileDownloader::loadLast(Callback callback) {
    downloadCompleteCallback_ = std::move(callback);
    queue_.join(this, true);
}

void FileDownloader::start() {
    if (!queue_.hasRoomFor(localFile, 0))
        return endForWantOfRoom();
    LOG.info("start download " + remotePath);
    startedAt_ = queue_.clock_.elapsed();
    deadline_.startOnce(downloadDeadline(largest_, -1));
    transfer_ = queue_.http_.download(
        remotePath, localFile, [this](qint64 bytesLoaded, qint64 bytesTotal) { watch(bytesLoaded, bytesTotal); },
        [this](const HttpResult& result) { end(result); }, {.bodySize = largest_});
}

void FileDownloader::watch(qint64 bytesLoaded, qint64 bytesTotal) {
    // At the head, before anything is written, the length tells whether the file fits; then the disk tells as it grows.
    const bool isHead = bytesLoaded == 0;
    // The limit still counts from the start, not from the head. With 16 MiB allowed, 1 MiB
    // announced and the head after 10 s, 82 s of the 92 s remain; a limit already past becomes
    // zero.
    if (isHead && bytesTotal >= 0)
        deadline_.startOnce(
            std::max(startedAt_ + downloadDeadline(largest_, bytesTotal) - queue_.clock_.elapsed(), Milliseconds{}));
    if (isHead || bytesLoaded - bytesChecked_ >= BYTES_BETWEEN_ROOM_CHECKS) {
        bytesChecked_ = bytesLoaded;
        // The head asks for the whole announced length, or 0 when it is unknown. Later checks ask
        // for 0, as the bytes already written have lowered the free space.
        if (!queue_.hasRoomFor(localFile, isHead ? std::max<qint64>(bytesTotal, 0) : 0)) {
            transfer_.abort();
            return endForWantOfRoom();
        }
    }
    reportProgress(bytesLoaded);
}

void FileDownloader::reportProgress(qint64 bytesLoaded) {
    if (bytesLoaded - bytesReported_ <= BYTES_BETWEEN_REPORTS)
        return;
    bytesReported_ = bytesLoaded;
    LOG.info(QString("onProgress  - bytesLoaded : %1").arg(bytesLoaded));
}

void FileDownloader::endForWantOfRoom() {
    // The queue has said it once: a line for each file would bury the console of a full disk.
    LOG.debug("Not fetched for want of room: " + fileName());
    finish();
}

void FileDownloader::endAtDeadline() {
    transfer_.abort();
    isLate_ = true;
    const qint64 seconds =
        std::chrono::duration_cast<std::chrono::seconds>(queue_.clock_.elapsed() - startedAt_).count();
    LOG.error(QString("Cannot download %1: not arrived within %2 s").arg(fileName()).arg(seconds));
    finish();
}

void FileDownloader::end(const HttpResult& result) {
    if (result.ok())
        LOG.info("onComplete");
    else
        LOG.error("Cannot download " + fileName() + ": " + result.error);
    finish();
}

void FileDownloader::finish() {
    deadline_.stop();
    if (downloadCompleteCallback_) {
        LOG.info("onComplete " + fileName());
        // `leave` does not wait for this pause, so the next downloader may already be running when
        // the callback comes.
        pause_.startOnce(CALLBACK_DELAY);
    }
    queue_.leave(this);
}

QString FileDownloader::fileName() const {
    return QFileInfo(localFile).fileName();
}

} // namespace tessarune
