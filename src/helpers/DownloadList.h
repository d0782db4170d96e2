#pragma once

#include "helpers/FileDownloader.h"
#include "platform/console/LogChannel.h"

#include <QSet>

namespace tessarune {

struct Download {
    QString address;
    QString file;
    /// What the console calls it.
    QString label;
    /// Its kind's largest size, such as `LARGEST_PICTURE`.
    qint64 largest;
};

/// Files fetched one after another. A failure does not stop the list. A file that misses its deadline is tried once
/// more after the rest, of this list and of any other, for it may only have met a slow moment; nothing else is tried
/// twice. The list asks for one file at a time, so two lists take turns.
class DownloadList {
public:
    /// `finished` runs each time that a list has been fetched to its end.
    DownloadList(DownloadQueue& queue, LogChannel log, std::function<void()> finished = {})
        : queue_(queue), log_(log), finished_(std::move(finished)) {}

    /// Replaces what is still to fetch. A download under way goes on if the new list names its file.
    void fetch(QList<Download> downloads);
    /// Lets the download under way be the last.
    void dropWaiting() { waiting_.clear(); }
    void cancel() { fetch({}); }

    /// Whether `path` is the unfinished copy of the download under way, on a file system that needs a name for it.
    bool isWriting(const QString& path) const;

private:
    void downloadNext();
    void onDownloadEnd();

    DownloadQueue& queue_;
    LogChannel log_;
    std::function<void()> finished_;
    QList<Download> waiting_;
    std::optional<Download> currentDownload_;
    std::optional<FileDownloader> current_;
    /// Those sent to the back once already.
    QSet<QString> late_;
};

} // namespace tessarune
