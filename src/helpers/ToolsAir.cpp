/*
 * Makes sure that folders exist and clears empty files out of a folder tree. A folder that cannot
 * be created is shown to the user, while a file that cannot be deleted is only logged and the
 * sweep goes on.
 */
#include "helpers/ToolsAir.h"

#include "platform/alerts/Alerts.h"
#include "platform/console/LogChannel.h"

#include <QDir>

namespace tessarune::ToolsAir {
namespace {

constexpr LogChannel LOG{"Tools"};

} // namespace

bool exists(const QString& folder, bool create) {
    if (QFileInfo::exists(folder))
        return true;
    if (!create)
        return false;
    if (QDir().mkpath(folder))
        return true;
    Alerts::instance().show("Impossible de créer le répertoire " + QDir::toNativeSeparators(folder));
    return false;
}

void deleteZeroFile(const QString& folder, const std::function<bool(const QString&)>& isSpared) {
    // A missing path, or one that is a file, is silently left alone.
    if (!QFileInfo(folder).isDir())
        return;
    // Links are not followed: they could lead out of the folder, or round in a circle.
    const auto entries = QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(entries)) {
        // `isSpared` is asked about empty files only, and before the removal. Folders are entered
        // but never deleted, even when nothing is left in them.
        if (entry.isDir())
            deleteZeroFile(entry.filePath(), isSpared);
        else if (entry.size() == 0 && !(isSpared && isSpared(entry.filePath())) && !QFile::remove(entry.filePath()))
            LOG.debug("Erreur suppression " + QDir::toNativeSeparators(entry.filePath()));
    }
}

} // namespace tessarune::ToolsAir
