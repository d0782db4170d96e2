#pragma once

#include <QString>

#include <functional>

/// The device's folders.
namespace tessarune::ToolsAir {

/// Whether anything stands at that path. A missing folder is created with its parents unless `create` is false; a
/// failure to create it is shown in an alert.
bool exists(const QString& folder, bool create = true);

/// Deletes the empty files, left by interrupted downloads, of a folder and of all those below it.
void deleteZeroFile(const QString& folder, const std::function<bool(const QString& path)>& isSpared = {});

} // namespace tessarune::ToolsAir
