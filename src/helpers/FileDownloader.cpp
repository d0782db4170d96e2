#include "helpers/FileDownloader.h"

#include "platform/console/LogChannel.h"
#include "platform/http/HttpClient.h"

#include <QFileInfo>

namespace tessarune {
namespace {

constexpr LogChannel LOG("FileDownloader");

constexpr Milliseconds CALLBACK_DELAY = 500ms;
constexpr qint64 BYTES_BETWEEN_REPORTS = 1 << 20;
constexpr qint64 BYTES_BETWEEN_ROOM_CHECKS = 1 << 20;

} // namespace

void DownloadQueue::join(FileDownloader* downloader) {
    line_.append(downloader);
    if (line_.size() == 1)
        downloader->start();
}

void DownloadQueue::leave(FileDownloader* downloader) {
    const bool wasRunning = line_.startsWith(downloader);
    line_.removeOne(downloader);
    if (wasRunning && !line_.isEmpty())
        line_.first()->start();
}

bool DownloadQueue::hasRoomFor(const QString& file, qint64 coming) {
    const qint64 free = freeSpace_(QFileInfo(file).absolutePath());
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

FileDownloader::FileDownloader(DownloadQueue& queue, QString address, QString file, qint64 largest)
    : remotePath(std::move(address)), localFile(std::move(file)), queue_(queue), largest_(largest),
      pause_(queue.clock_, [this] { std::exchange(downloadCompleteCallback_, nullptr)(fileName()); }) {}

FileDownloader::~FileDownloader() {
    transfer_.abort();
    queue_.leave(this);
}

void FileDownloader::load(Callback callback) {
    downloadCompleteCallback_ = std::move(callback);
    queue_.join(this);
}

void FileDownloader::start() {
    if (!queue_.hasRoomFor(localFile, 0))
        return endForWantOfRoom();
    LOG.info("start download " + remotePath);
    transfer_ = queue_.http_.download(
        remotePath, localFile, [this](qint64 bytesLoaded, qint64 bytesTotal) { watch(bytesLoaded, bytesTotal); },
        [this](const HttpResult& result) { end(result); }, {.bodySize = largest_});
}

void FileDownloader::watch(qint64 bytesLoaded, qint64 bytesTotal) {
    // At the head, before anything is written, the length tells whether the file fits; then the disk tells as it grows.
    const bool isHead = bytesLoaded == 0;
    if (isHead || bytesLoaded - bytesChecked_ >= BYTES_BETWEEN_ROOM_CHECKS) {
        bytesChecked_ = bytesLoaded;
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

void FileDownloader::end(const HttpResult& result) {
    if (result.ok())
        LOG.info("onComplete");
    else
        LOG.error("Cannot download " + fileName() + ": " + result.error);
    finish();
}

void FileDownloader::finish() {
    if (downloadCompleteCallback_) {
        LOG.info("onComplete " + fileName());
        pause_.startOnce(CALLBACK_DELAY);
    }
    queue_.leave(this);
}

QString FileDownloader::fileName() const {
    return QFileInfo(localFile).fileName();
}

} // namespace tessarune
