#pragma once

#include <QStringList>

namespace tessarune {

/// What a bar or a combo box shows of one of the core's pick lists.
template <class Pick>
QStringList pickLabels(const QList<Pick>& picks) {
    QStringList labels;
    for (const Pick& pick : picks)
        labels.append(pick.label);
    return labels;
}

} // namespace tessarune
