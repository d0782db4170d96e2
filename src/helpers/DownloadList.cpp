/*
 * Runs a list of files through one `FileDownloader` at a time, each end callback starting the next
 * until `waiting_` is empty.
 */
#include "helpers/DownloadList.h"

namespace tessarune {

void DownloadList::fetch(QList<Download> downloads) {
    waiting_ = std::move(downloads);
    late_.clear();
    const auto isCurrent = [this](const Download& download) { return download.file == current_->localFile; };
    // The running file is taken out of the new list so that it is not fetched twice. A download
    // that has ended and is in its pause before the callback does not count as running.
    if (current_ && current_->isUnderWay() && waiting_.removeIf(isCurrent) > 0)
        return;
    current_.reset();
    if (!waiting_.isEmpty())
        downloadNext();
}

bool DownloadList::isWriting(const QString& path) const {
    return current_ && current_->isUnderWay() && path.startsWith(current_->localFile + '.');
}

void DownloadList::downloadNext() {
    const Download next = waiting_.takeFirst();
    log_.info("start download " + next.label);
    currentDownload_ = next;
    current_.emplace(queue_, next.address, next.file, next.largest);
    // A second try of a late file waits for every other download, of this list or another.
    if (late_.contains(next.file))
        current_->loadLast([this](const QString&) { onDownloadEnd(); });
    else
        current_->load([this](const QString&) { onDownloadEnd(); });
}

void DownloadList::onDownloadEnd() {
    // Read before the reset below destroys the downloader. With A late and B waiting, the order
    // becomes A, B, A.
    if (current_->isLate() && !late_.contains(currentDownload_->file)) {
        late_.insert(currentDownload_->file);
        waiting_.append(*currentDownload_);
    }
    current_.reset();
    if (!waiting_.isEmpty())
        downloadNext();
    else if (finished_)
        finished_();
}

} // namespace tessarune
