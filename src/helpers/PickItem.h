#pragma once

#include <QList>
#include <QString>

namespace tessarune {

/// One row of a pick list: the text shown, and the text stored or sent.
struct PickItem {
    QString label;
    QString value;

    bool operator==(const PickItem&) const = default;
};

using PickList = QList<PickItem>;

} // namespace tessarune
