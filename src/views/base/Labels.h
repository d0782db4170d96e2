#pragma once

#include <QStringList>

namespace tessarune {

/// What a bar, a combo box or a list shows of records that carry a `label`: a pick list of the core, a group.
template <class Items>
QStringList labelsOf(const Items& items) {
    QStringList labels;
    for (const auto& item : items)
        labels.append(item.label);
    return labels;
}

} // namespace tessarune
