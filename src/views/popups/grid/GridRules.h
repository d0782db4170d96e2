#pragma once

// What the programme editor shows and sends.

#include "platform/Shared.h"
#include "platform/Value.h"

namespace tessarune {

class CCModelItem;

enum class GridSort { ByName, ByFirstHour };

/// The elements as the list shows them for the day that they are switched to. Those that tie keep their order.
SharedList<CCModelItem> arrangedElements(SharedList<CCModelItem> elements, GridSort sort, bool hideEmpty);

// In these masks, bit H is hour H.
int heldHours(const CCModelItem& element);
int allowedHours(const CCModelItem& element);

Record addElementRequest(const CCModelItem& element, int clientid);

} // namespace tessarune
