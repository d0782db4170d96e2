#pragma once

#include <QFileInfoList>

namespace tessarune {

struct Platform;

/// The folders that the player fills and empties by itself. Nothing here follows a symbolic link, so nothing is
/// written or deleted anywhere else.
namespace DeviceFolders {

/// What holds those folders: the application's storage on Linux and on tablets, the user's documents elsewhere.
QString root(const Platform& platform);

/// Whether a name from outside stands for one entry of a folder, and not for a way to some other place.
bool isPlainName(const QString& name);

/// Makes every step of `relative` below `base` a real folder, in place of a link that stands there. A failure is
/// shown in an alert.
bool ensure(const QString& base, const QString& relative);

/// Everything directly in the folder, hidden entries and broken links included.
QFileInfoList entries(const QString& folder);
bool isRealFile(const QFileInfo& entry);
bool isRealFolder(const QFileInfo& entry);

/// Deletes a file, a link, or a folder with its contents. True when nothing is left there.
bool remove(const QString& path);

/// The path as the address that the player and the screens load.
QString fileAddress(const QString& path);

} // namespace DeviceFolders
} // namespace tessarune
