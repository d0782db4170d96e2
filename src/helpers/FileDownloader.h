#pragma once

#include "platform/clock/Timer.h"
#include "platform/http/HttpTransfer.h"

#include <QList>

namespace tessarune {

class FileDownloader;
class HttpClient;

/// Keeps the application to one download at a time, so that the playing track has the shop's line nearly to itself.
/// Downloads run in the order in which they were asked for. It outlives its downloaders.
class DownloadQueue {
public:
    DownloadQueue(HttpClient& http, Clock& clock) : http_(http), clock_(clock) {}
    Q_DISABLE_COPY_MOVE(DownloadQueue)

    bool isDownloading() const { return !line_.isEmpty(); }

private:
    friend class FileDownloader;

    void join(FileDownloader* downloader);
    void leave(FileDownloader* downloader);

    HttpClient& http_;
    Clock& clock_;
    /// The first one is running.
    QList<FileDownloader*> line_;
};

/// Fetches one address into one file, which gets its name only once it has arrived whole with a success status.
/// Destroying the downloader abandons the download, and there is no callback.
class FileDownloader {
public:
    using Callback = std::function<void(const QString& fileName)>;

    FileDownloader(DownloadQueue& queue, QString address, QString file);
    ~FileDownloader();
    Q_DISABLE_COPY_MOVE(FileDownloader)

    /// Starts the download, or has it wait its turn; call it once. The callback comes 500 ms after the end, whether
    /// the download succeeded or not, and may destroy the downloader.
    void load(Callback callback = {});
    /// From `load` until the file has arrived or failed to.
    bool isUnderWay() const { return queue_.line_.contains(this); }

    const QString remotePath;
    const QString localFile;

private:
    friend class DownloadQueue;

    void start();
    void reportProgress(qint64 bytesLoaded);
    void end(const HttpResult& result);
    QString fileName() const;

    DownloadQueue& queue_;
    Callback downloadCompleteCallback_;
    HttpTransfer transfer_;
    qint64 bytesReported_ = 0;
    Timer pause_;
};

} // namespace tessarune
