#include "helpers/FileDownloader.h"

#include "platform/console/LogChannel.h"
#include "platform/http/HttpClient.h"

#include <QFileInfo>

namespace tessarune {
namespace {

constexpr LogChannel LOG("FileDownloader");

constexpr Milliseconds CALLBACK_DELAY = 500ms;
constexpr qint64 BYTES_BETWEEN_REPORTS = 1 << 20;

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

FileDownloader::FileDownloader(DownloadQueue& queue, QString address, QString file)
    : remotePath(std::move(address)), localFile(std::move(file)), queue_(queue),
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
    LOG.info("start download " + remotePath);
    transfer_ = queue_.http_.download(
        remotePath, localFile, [this](qint64 bytesLoaded, qint64) { reportProgress(bytesLoaded); },
        [this](const HttpResult& result) { end(result); });
}

void FileDownloader::reportProgress(qint64 bytesLoaded) {
    if (bytesLoaded - bytesReported_ <= BYTES_BETWEEN_REPORTS)
        return;
    bytesReported_ = bytesLoaded;
    LOG.info(QString("onProgress  - bytesLoaded : %1").arg(bytesLoaded));
}

void FileDownloader::end(const HttpResult& result) {
    if (result.ok())
        LOG.info("onComplete");
    else
        LOG.error("Cannot download " + fileName() + ": " + result.error);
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
