/*
 * Turns the configured fallback folders into a list of labels with ticks, and the ticks back into
 * the configuration's text. labels_ and ticked_ run in parallel, one entry for each offered
 * folder. The constructor and text must build an entry in the same way, the restriction followed
 * by the label, or stored ticks would not be recognised.
 */
#include "views/popups/settings/fallback/FallbackChoice.h"

#include "models/CCConfig.h"

#include <algorithm>

namespace tessarune {
namespace {

/// They mark the folders of the two catalogue partners.
const QStringList MARKERS{"_caspilo_", "_tirrowe_"};

bool isOffered(const QString& folder, const QString& restriction) {
    // A restriction that is a marker offers only the folders bearing it. Any other value, the
    // empty one included, offers those that bear no marker.
    if (MARKERS.contains(restriction))
        return folder.contains(restriction);
    return std::ranges::none_of(MARKERS, [&](const QString& marker) { return folder.contains(marker); });
}

QString labelOf(QString folder) {
    for (const QString& marker : MARKERS) {
        // The marker may stand anywhere in the name, and its first occurrence is cut out: a marker
        // followed by "Jazz" becomes "Jazz".
        if (const qsizetype place = folder.indexOf(marker); place >= 0)
            folder.remove(place, marker.size());
    }
    return folder;
}

} // namespace

FallbackChoice::FallbackChoice(const CCConfig& config) : restriction_(config.secours_restriction) {
    const QStringList entries = config.secours.split(';');
    for (const QString& folder : config.secours_dirs) {
        if (isOffered(folder, restriction_)) {
            labels_.append(labelOf(folder));
            ticked_.append(entries.contains(restriction_ + labels_.last()));
        }
    }
}

void FallbackChoice::toggle(int folder) {
    // A ticked folder can always be unticked; isFull only keeps a new tick from being set. The
    // index is not checked, so it must be a row of the list.
    ticked_[folder] = !ticked_[folder] && !isFull();
}

QString FallbackChoice::text() const {
    QString text;
    for (qsizetype folder = 0; folder < labels_.size(); ++folder) {
        // Each entry ends with a semicolon, the last one too. Only offered folders are written, so
        // a configured entry that matched none of them is absent from the text.
        if (ticked_[folder])
            text += restriction_ + labels_[folder] + ';';
    }
    return text;
}

} // namespace tessarune
