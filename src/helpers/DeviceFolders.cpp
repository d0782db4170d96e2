/*
 * Finds where the player's own folders live, then builds, lists and deletes them, treating a
 * symbolic link as an entry in its own right and not as what it points to.
 */
#include "helpers/DeviceFolders.h"

#include "helpers/ToolsAir.h"
#include "platform/Platform.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QUrl>

#include <filesystem>

namespace tessarune::DeviceFolders {

QString root(const Platform& platform) {
    const Runtime& runtime = platform.runtime;
    return QDir(runtime.osName().contains("Linux") ? platform.settings.storage : runtime.documentsFolder())
        .absolutePath();
}

bool isPlainName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null);
}

bool ensure(const QString& base, const QString& relative) {
    QString path = base;
    for (const QString& step : relative.split('/')) {
        path += '/' + step;
        // The link goes before the folder is asked for, since a link to a folder would pass for
        // one and lead later writes elsewhere.
        if (QFileInfo(path).isSymbolicLink())
            remove(path);
        if (!ToolsAir::exists(path + '/') || !isRealFolder(QFileInfo(path)))
            return false;
    }
    return true;
}

QFileInfoList entries(const QString& folder) {
    // `QDir::System` is what brings in broken links on Unix.
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool isRealFile(const QFileInfo& entry) {
    return entry.isFile() && !entry.isSymbolicLink();
}

bool isRealFolder(const QFileInfo& entry) {
    return entry.isDir() && !entry.isSymbolicLink();
}

bool remove(const QString& path) {
    std::error_code error;
    // `remove_all` deletes a link itself, not its target, and a path that does not exist is no
    // error, so that counts as success.
    std::filesystem::remove_all(QFileInfo(path).filesystemFilePath(), error);
    return !error;
}

QString fileAddress(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

} // namespace tessarune::DeviceFolders
