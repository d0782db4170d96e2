/*
 * Builds the file picker's starting points by trying candidates in a fixed order, the user's
 * folders before the mounted volumes, and putting each through the same test.
 */
#include "views/popups/files/Places.h"

#include <QDir>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace tessarune {
namespace {

/// Where Linux desktops and tablets mount memory sticks and cards; on Windows, every other drive.
bool isRemovable(const QStorageInfo& volume) {
    const QString path = volume.rootPath();
    return path.startsWith("/media/") || path.startsWith("/run/media/") || path.startsWith("/storage/") ||
           (path.endsWith(":/") && !volume.isRoot());
}

} // namespace

QList<Place> devicePlaces(const QString& documentsFolder) {
    QList<Place> places;
    // Leaves out an empty path, which QStandardPaths gives for a location it cannot determine, a
    // folder that cannot be read, and a path already listed. Where music and downloads share one
    // folder, only the downloads entry stays, as it is added first.
    const auto add = [&](const QString& label, const char* iconName, const QString& path) {
        if (!path.isEmpty() && QDir(path).isReadable() && std::ranges::count(places, path, &Place::path) == 0)
            places.append({label, iconName, path});
    };
    const auto usual = QStandardPaths::writableLocation;
    add(qtTrId("files_documents"), "folder14x14", documentsFolder);
    add(qtTrId("files_downloads"), "download", usual(QStandardPaths::DownloadLocation));
    add(qtTrId("files_music"), "music_note", usual(QStandardPaths::MusicLocation));
    add(qtTrId("files_pictures"), "picture", usual(QStandardPaths::PicturesLocation));
    add(qtTrId("files_home"), "user", usual(QStandardPaths::HomeLocation));
    // Asked anew at each call. A volume without a name takes the last part of its path:
    // /media/usb/STICK shows as STICK.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (isRemovable(volume))
            add(volume.name().isEmpty() ? QDir(volume.rootPath()).dirName() : volume.name(), "usb_stick",
                volume.rootPath());
    }
    return places;
}

} // namespace tessarune
