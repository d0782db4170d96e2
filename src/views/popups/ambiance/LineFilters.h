#pragma once

#include <QString>

// How the filter texts of an ambiance's line, whose values are each followed by ";", match the controls that edit them.

namespace tessarune {

class FilterBoxes;
class SelectionList;
class Value;
struct AmbianceFilters;
struct AmbianceObjectItem;

/// Ticks the boxes that the line's tempo, ensemble, voice and hit filters name.
void readBoxes(FilterBoxes& boxes, const AmbianceFilters& line);
/// Rewrites those four filters. A ticked box counts, offered or not.
void writeBoxes(const FilterBoxes& boxes, AmbianceFilters& line);
/// Offers the boxes for which the service has music of the style.
void offerBoxes(FilterBoxes& boxes, const Value& answer);

/// Selects the items that the text names, in the text's order, and no others.
void readSelection(SelectionList& list, const QString& text);
/// The selected values, in the order in which they were selected.
QString selectionText(const SelectionList& list);

/// Has the filters apply as soon as there is one. Nothing switches them off again.
void enableFiltersInUse(AmbianceObjectItem& line);

} // namespace tessarune
