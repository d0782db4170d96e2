/*
 * Translates between a line's filter texts and the controls that edit them. One table links each
 * box to its text field, its words and the part of the service's answer that offers it, and
 * reading, writing and offering all walk that table. Languages take a parallel path through a
 * selection list, and both paths build their text with filterText(), so the separators agree.
 */
#include "views/popups/ambiance/LineFilters.h"

#include "components/widgets/selection/SelectionList.h"
#include "models/AmbianceItem.h"
#include "views/popups/filters/FilterBoxes.h"

#include <QRegularExpression>

namespace tessarune {
namespace {

struct BoxFilter {
    FilterBoxes::Box box;
    // A pointer to member, so that one row of the table can address the same field in whichever
    // line is passed in.
    NullableText AmbianceFilters::*filter;
    /// The list of the service's answer that offers the box by holding any of its words.
    const char* offeredIn;
    /// All are written; the first alone is looked for when the text is read.
    QStringList words;
};

/// In the order in which they are written.
const BoxFilter BOX_FILTERS[] = {
    {FilterBoxes::TempoDown, &AmbianceFilters::f_tempo, "tempo", {"lovetempo", "downtempo"}},
    {FilterBoxes::TempoMiddle, &AmbianceFilters::f_tempo, "tempo", {"midtempo"}},
    {FilterBoxes::TempoUp, &AmbianceFilters::f_tempo, "tempo", {"uptempo"}},
    {FilterBoxes::Instrumental, &AmbianceFilters::f_ensemble, "ensemble", {"instrumental"}},
    {FilterBoxes::Vocal, &AmbianceFilters::f_ensemble, "ensemble", {"vocal"}},
    {FilterBoxes::Female, &AmbianceFilters::f_sexe, "sexe", {"femme"}},
    {FilterBoxes::Male, &AmbianceFilters::f_sexe, "sexe", {"homme"}},
    {FilterBoxes::Hit, &AmbianceFilters::f_auxtag, "hit", {"hit"}}};

// The closing separator lets texts be appended to one another: two values become
// "lovetempo;downtempo;". Empty values are dropped, and nothing left gives an empty text, not a
// lone ";".
QString filterText(QStringList values) {
    values.removeAll(QString());
    return values.isEmpty() ? "" : values.join(';') + ';';
}

/// Only a count of 0 rules hits out; one that is no number does not.
bool mayHaveHits(const Value& count) {
    // Matches a leading number that is zero: "0", " 00" and "0 x" match, while "10" and "05" do
    // not.
    static const QRegularExpression ZERO(R"(^\s*[+-]?0+(?!\d))");
    return !count.isNone() && !count.toText().contains(ZERO);
}

} // namespace

void readBoxes(FilterBoxes& boxes, const AmbianceFilters& line) {
    // For TempoDown only "lovetempo" is looked for, so a text with "downtempo" alone leaves that
    // box unticked.
    for (const BoxFilter& each : BOX_FILTERS)
        boxes.setTicked(each.box, (line.*each.filter).contains(each.words.first()));
}

void writeBoxes(const FilterBoxes& boxes, AmbianceFilters& line) {
    // Clearing needs its own loop because several boxes share a field; done in the loop below, it
    // would erase the words of earlier boxes. TempoDown and TempoUp together give
    // "lovetempo;downtempo;uptempo;".
    for (const BoxFilter& each : BOX_FILTERS)
        line.*each.filter = "";
    for (const BoxFilter& each : BOX_FILTERS) {
        if (boxes.isTicked(each.box))
            line.*each.filter += filterText(each.words);
    }
}

void offerBoxes(FilterBoxes& boxes, const Value& answer) {
    for (const BoxFilter& each : BOX_FILTERS) {
        const Value& offer = answer[each.offeredIn];
        const auto isOffered = [&](const QString& word) { return offer.toList().contains(Value(word)); };
        // The answer gives a count for hits and lists of words for the other boxes, hence the two
        // tests.
        boxes.setOffered(each.box, each.box == FilterBoxes::Hit ? mayHaveHits(offer)
                                                                : std::ranges::any_of(each.words, isOffered));
    }
}

void readSelection(SelectionList& list, const QString& text) {
    QList<int> indices;
    // The text drives the outer loop to keep its order: "b;a;" on a list of a, b selects the
    // indices 1, 0. A value that the list lacks is skipped, so it is missing from the next
    // selectionText().
    for (const QString& value : text.split(';', Qt::SkipEmptyParts)) {
        for (int index = 0; index < list.rowCount(); ++index) {
            if (list.items()[index].value == value)
                indices.append(index);
        }
    }
    list.setSelectedIndices(indices);
}

QString selectionText(const SelectionList& list) {
    return filterText(QVariant(list.selectedValues()).toStringList());
}

void enableFiltersInUse(AmbianceObjectItem& line) {
    // Years and genres count too, though nothing above writes them, so call this after all the
    // filters have been stored in the line.
    for (const NullableText& filter :
         {line.f_tempo, line.f_ensemble, line.f_sexe, line.f_auxtag, line.f_langue, line.f_years, line.f_genre}) {
        if (!filter.isEmpty())
            line.f_enabled = true;
    }
}

} // namespace tessarune
