#pragma once

// What the programme editor shows and sends.

#include "platform/Shared.h"
#include "platform/Value.h"

#include <QRegularExpression>

namespace tessarune {

class CCModelItem;

enum class GridSort { ByName, ByFirstHour };

/// The elements as the list shows them for the day that they are switched to. Those that tie keep their order.
SharedList<CCModelItem> arrangedElements(SharedList<CCModelItem> elements, GridSort sort, bool hideEmpty);

// In these masks, bit H is hour H.
int heldHours(const CCModelItem& element);
int allowedHours(const CCModelItem& element);

Record addElementRequest(const CCModelItem& element, int clientid);

/// A search text is a pattern, found anywhere in a name whatever the letter case. While it is not a valid one, as in
/// the middle of being typed, it is looked for as it stands.
class NameSearch {
public:
    explicit NameSearch(const QString& text);

    bool matches(const QString& name) const { return pattern_.match(name.toUpper()).hasMatch(); }

private:
    QRegularExpression pattern_;
};

} // namespace tessarune
