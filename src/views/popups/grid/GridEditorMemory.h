#pragma once

#include <QString>

#include <optional>

namespace tessarune {

/// How the user left the programme editor; it opens that way again, whatever the programme.
struct GridEditorMemory {
    /// Monday is 0. None until the editor has been opened, which it then does on today.
    std::optional<int> dayIndex;
    bool nameUnlocked = false;

    int sortMode = 0;
    /// Hides the elements that hold no hour on the day shown.
    bool filter_grid_active = false;

    /// The add panel's tab, search text and favourites box.
    QString tab, search;
    bool favouritesOnly = false;
};

} // namespace tessarune
