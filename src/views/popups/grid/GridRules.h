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
/// The runs of hours that a mask holds, from the start of the first hour to the end of the last, such as
/// "09:00–13:00, 20:00–24:00"; empty when it holds none. A cell shows only its own hour, which leaves a run's end
/// to be guessed.
QString hourRuns(int heldHours);
/// The element that the service has added for `asked`, which the add panel made: a programme holds a source once.
bool isAddedFor(const CCModelItem& element, const CCModelItem& asked);

Record addElementRequest(const CCModelItem& element, int clientid);

} // namespace tessarune
