#pragma once

#include "platform/FreeSpace.h"
#include "platform/clock/Timer.h"
#include "platform/http/HttpTransfer.h"

#include <QList>

namespace tessarune {

class FileDownloader;
class HttpClient;

// The largest file of each kind that a peer may send; a longer body is stopped there.
inline constexpr qint64 LARGEST_PICTURE = 16 << 20;
/// Nearly two hours at the highest bit rate.
inline constexpr qint64 LARGEST_FALLBACK_TRACK = 256 << 20;
inline constexpr qint64 LARGEST_UPDATE_PACKAGE = 512 << 20;

/// How long a download may take: a minute, and its announced length, or its kind's largest size when it announces
/// none, at 32 KiB/s. A file that trickles just above the transport's least rate would otherwise hold the one download
/// line for days.
Milliseconds downloadDeadline(qint64 largest, qint64 announced);

/// Keeps the application to one download at a time, so that the playing track has the shop's line nearly to itself.
/// Downloads run in the order in which they were asked for, but for those asked for at the back, which wait until
/// no other has been asked for in a second. It outlives its downloaders.
class DownloadQueue {
public:
    /// What downloads leave free on the file system they write to.
    static constexpr qint64 FREE_SPACE_MARGIN = tessarune::FREE_SPACE_MARGIN;

    DownloadQueue(HttpClient& http, Clock& clock, FreeSpace freeSpace = freeSpaceOf)
        : http_(http), clock_(clock), freeSpace_(std::move(freeSpace)), idle_(clock, [this] { startFromTheBack(); }) {}
    Q_DISABLE_COPY_MOVE(DownloadQueue)

    bool isDownloading() const { return !line_.isEmpty(); }

private:
    friend class FileDownloader;

    void join(FileDownloader* downloader, bool atTheBack);
    void leave(FileDownloader* downloader);
    void startFromTheBack();
    /// Whether `coming` more bytes beside `file` leave the margin free. The console is told once that they do not,
    /// and again only after there has been room, twice the margin, in between.
    bool hasRoomFor(const QString& file, qint64 coming);

    HttpClient& http_;
    Clock& clock_;
    FreeSpace freeSpace_;
    bool isShortOfRoom_ = false;
    /// The first one is running.
    QList<FileDownloader*> line_;
    /// Asked for at the back: they join the line once it has been empty for a while.
    QList<FileDownloader*> back_;
    Timer idle_;
};

/// Fetches one address into one file, which gets its name only once it has arrived whole with a success status.
/// A file larger than `largest`, or one that would eat into the queue's free-space margin, is refused at its head or
/// stopped as it grows, and leaves nothing. Destroying the downloader abandons the download, and there is no callback.
class FileDownloader {
public:
    using Callback = std::function<void(const QString& fileName)>;

    FileDownloader(DownloadQueue& queue, QString address, QString file, qint64 largest);
    ~FileDownloader();
    Q_DISABLE_COPY_MOVE(FileDownloader)

    /// Starts the download, or has it wait its turn; call it once. The callback comes 500 ms after the end, whether
    /// the download succeeded or not, and may destroy the downloader.
    void load(Callback callback = {});
    /// The same, but it lets every other download go first, even one asked for later while it waits.
    void loadLast(Callback callback = {});
    /// From `load` until the file has arrived or failed to.
    bool isUnderWay() const { return queue_.line_.contains(this) || queue_.back_.contains(this); }
    /// The download was given up at its deadline.
    bool isLate() const { return isLate_; }

    const QString remotePath;
    const QString localFile;

private:
    friend class DownloadQueue;

    void start();
    void watch(qint64 bytesLoaded, qint64 bytesTotal);
    void reportProgress(qint64 bytesLoaded);
    void end(const HttpResult& result);
    void endForWantOfRoom();
    void endAtDeadline();
    void finish();
    QString fileName() const;

    DownloadQueue& queue_;
    Callback downloadCompleteCallback_;
    HttpTransfer transfer_;
    const qint64 largest_;
    qint64 bytesReported_ = 0;
    qint64 bytesChecked_ = 0;
    Milliseconds startedAt_{};
    bool isLate_ = false;
    Timer deadline_;
    Timer pause_;
};

} // namespace tessarune
