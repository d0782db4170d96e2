/*
 * Walks the device's folders and hands the choice back to whoever asked. The current folder is not
 * stored: folder() derives it from the row of the place and the steps below it. A move therefore
 * changes those two and then calls list(), which reads the folder, drops the selection and signals
 * the change.
 */
#include "views/popups/files/PopFilePickerPresenter.h"

#include "events/RadioEvents.h"
#include "helpers/DeviceFolders.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/runtime/Runtime.h"
#include "platform/texts/Texts.h"
#include "views/base/WindowStack.h"

#include <QDir>
#include <QLocale>

namespace tessarune {
namespace {

QString sizeOf(const QFileInfo& entry, const QLocale& locale) {
    // Units are powers of 1024, with one decimal: 1536 bytes read "1.5 kB" in English.
    return entry.isDir() ? QString() : locale.formattedDataSize(entry.size(), 1, QLocale::DataSizeTraditionalFormat);
}

QString thumbnailOf(const QFileInfo& entry) {
    // QDir::match ignores letter case, so PHOTO.JPG counts as a picture too.
    const bool isPicture = entry.isFile() && QDir::match("*.jpg *.jpeg *.png", entry.fileName());
    return isPicture ? DeviceFolders::fileAddress(entry.filePath()) : QString();
}

} // namespace

void PopFilePickerPresenter::browse(const ViewContext& context, FileRequest request) {
    if (!devicePlaces(context.platform.runtime.documentsFolder()).isEmpty()) {
        context.windows.open<PopFilePickerPresenter>(std::move(request));
        return;
    }
    // No window opens here, so the cancel handler runs before browse() returns.
    context.platform.alerts.show("Impossible d'ouvrir le gestionnaire de fichiers.");
    if (request.cancelled)
        request.cancelled();
}

// request_ must stay declared before asker_, which is initialised from it. The size column asks
// for the locale each time it is read, so a refresh is enough to reformat it.
PopFilePickerPresenter::PopFilePickerPresenter(const ViewContext& context, FileRequest request)
    : WindowPresenter(context), request_(std::move(request)), asker_(request_.asker),
      entries_{{"name", &QFileInfo::fileName},
               {"isFolder", &QFileInfo::isDir},
               {"size", [this](const QFileInfo& entry) { return sizeOf(entry, QLocale(platform().texts.locale())); }},
               {"thumbnail", thumbnailOf}} {
    findPlaces();
    list();
    listen(RadioEvents::LANGUE_CHANGED, [this] {
        // The places' labels are translated when they are built, so they are built again; the
        // trail starts with such a label and needs the signal.
        findPlaces();
        entries_.refresh();
        emit folderChanged();
    });
}

void PopFilePickerPresenter::findPlaces() {
    SharedList<Place> found;
    for (const Place& place : devicePlaces(platform().runtime.documentsFolder()))
        found.append(std::make_shared<Place>(place));
    places_.setItems(found);
}

QString PopFilePickerPresenter::folder() const {
    const Shared<Place> place = places_.at(place_);
    // cleanPath removes the slash left over when there are no steps: "/media/STICK/" becomes
    // "/media/STICK".
    return place ? QDir::cleanPath(place->path + '/' + steps_.join('/')) : QString();
}

QString PopFilePickerPresenter::trail() const {
    const Shared<Place> place = places_.at(place_);
    return place ? (QStringList(place->label) + steps_).join("  ›  ") : QString();
}

void PopFilePickerPresenter::list() {
    SharedList<QFileInfo> found;
    if (const QString path = folder(); !path.isEmpty()) {
        // AllDirs lists folders whatever the name filter says; with "*.mp3" alone, the user could
        // not go down into "Rock".
        for (const QFileInfo& entry :
             QDir(path).entryInfoList(request_.filter.split(' '), QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                                      QDir::DirsFirst | QDir::IgnoreCase | QDir::LocaleAware))
            found.append(std::make_shared<QFileInfo>(entry));
    }
    // The row belongs to the old list, and would point at another file in the new one.
    change(selected_, -1, &PopFilePickerPresenter::selectedChanged);
    entries_.setItems(found);
    emit folderChanged();
}

void PopFilePickerPresenter::openPlace(int row) {
    place_ = row;
    steps_.clear();
    list();
}

void PopFilePickerPresenter::openEntry(int row) {
    const Shared<QFileInfo> entry = entries_.at(row);
    if (entry && entry->isDir()) {
        steps_.append(entry->fileName());
        // While a folder is wanted, a tap on a file does nothing.
        list();
    } else if (entry && !wantsFolder()) {
        change(selected_, row, &PopFilePickerPresenter::selectedChanged);
    }
}

void PopFilePickerPresenter::goUp() {
    if (canGoUp()) {
        steps_.removeLast();
        list();
    }
}

void PopFilePickerPresenter::choose() {
    const Shared<QFileInfo> file = entries_.at(selected_);
    // A file must be selected first, or the window stays open. For a folder, the one that shows is
    // the answer and no selection is needed.
    if (!wantsFolder() && !file)
        return;
    close();
    // Looked at afresh: the file may have changed since it was listed.
    if (asker_)
        request_.chosen(QFileInfo(wantsFolder() ? folder() : file->filePath()));
}

void PopFilePickerPresenter::dismiss() {
    // The handler runs only while the asker exists, since it may capture it.
    close();
    if (asker_ && request_.cancelled)
        request_.cancelled();
}

} // namespace tessarune
