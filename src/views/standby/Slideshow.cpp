/*
 * Two one-shot timers take turns: a picture stays, fades out, and is replaced. The list is
 * consumed from its end and filled again from the folder when empty, so added files appear at the
 * next round.
 */
#include "views/standby/Slideshow.h"

#include <QDir>
#include <QUrl>

namespace tessarune {

Slideshow::Slideshow(Clock& clock, QString folder, QString otherwise)
    : clock_(clock), folder_(std::move(folder)), picture_(std::move(otherwise)) {
    refill();
    // A single picture empties the list here, so no timer starts and it stays for good.
    if (!toShow_.isEmpty())
        picture_ = toShow_.takeLast();
    if (!toShow_.isEmpty())
        staying_.startOnce(STAY);
}

void Slideshow::refill() {
    // QDir takes an empty path as the current directory, whose pictures would be shown.
    if (folder_.isEmpty())
        return;
    for (const QFileInfo& file : QDir(folder_).entryInfoList({"*.jpg", "*.jpeg"}, QDir::Files))
        toShow_.append(QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded));
    // Each picture swaps with one strictly before it, so none keeps its place.
    for (qsizetype last = toShow_.size() - 1; last > 0; --last)
        toShow_.swapItemsAt(last, static_cast<qsizetype>(clock_.random() * static_cast<double>(last)));
}

void Slideshow::fadeOut() {
    if (toShow_.isEmpty())
        refill();
    fading_.startOnce(FADE);
    emit changed();
}

void Slideshow::showNext() {
    picture_ = toShow_.isEmpty() ? QString() : toShow_.takeLast();
    staying_.startOnce(STAY);
    emit changed();
}

} // namespace tessarune
