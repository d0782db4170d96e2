/*
 * Gathers the finder's filters behind one signal, and turns them into the record of a search.
 * Boxes and languages are connected to edited() directly, years arrive through the
 * FILTER_YEAR_CHANGED event, and the two durations use edited() as their property signal. Nothing
 * is sent from here: the owner hears edited() and calls request() when it wants to search.
 */
#include "views/popups/finder/FinderFiltersPresenter.h"

#include "controllers/core/PickLists.h"
#include "events/RadioEvents.h"
#include "views/popups/filters/FilterChoices.h"

namespace tessarune {
namespace {

constexpr int LONGEST_DURATION = 58;

// For a filter that is not set, the service wants the empty text, whatever the filter's type.

Value listOrEmpty(const QStringList& words) {
    // One word still goes out as a list of one, not as plain text.
    return words.isEmpty() ? Value("") : Value(ValueList(words.begin(), words.end()));
}

Value numberOrEmpty(int number) {
    return number == 0 ? Value("") : Value(number);
}

} // namespace

FinderFiltersPresenter::FinderFiltersPresenter(Presenter* finder) : Presenter(finder) {
    years_.setDatas("");
    showLanguages();
    listen(RadioEvents::LANGUE_CHANGED, &FinderFiltersPresenter::showLanguages);
    listen(RadioEvents::FILTER_YEAR_CHANGED, [this] { emit edited(); });
    connect(&boxes_, &FilterBoxes::change, this, &FinderFiltersPresenter::edited);
    connect(&languages_, &SelectionList::change, this, &FinderFiltersPresenter::edited);
}

QStringList FinderFiltersPresenter::durations() {
    QStringList labels;
    // The pick for 0 becomes the blank choice, and numberOrEmpty() later turns that 0 into the
    // empty text.
    for (const NumberPick& pick : twoDigitPicks(LONGEST_DURATION + 1))
        labels.append(pick.value == 0 ? QString() : pick.label);
    return labels;
}

bool FinderFiltersPresenter::narrows() const {
    return boxes_.isTicked(FilterBoxes::All) || languages_.hasSelection() || !years_.getValue().isEmpty();
}

Record FinderFiltersPresenter::request(const QString& find, const QString& style, bool sensible) const {
    using enum FilterBoxes::Box;
    // With uptempo and downtempo ticked, "tempo" is the list "downtempo", "uptempo", in the order
    // written here and not that of the taps. Years 1984 and 1991 go as "1984,1991", and a duration
    // of 5 as the number 5.
    return {{"find", find},
            {"style", style},
            {"tempo",
             listOrEmpty(boxes_.tickedOf({{TempoDown, "downtempo"}, {TempoUp, "uptempo"}, {TempoMiddle, "midtempo"}}))},
            {"langues", listOrEmpty(QVariant(languages_.selectedValues()).toStringList())},
            {"sexe", listOrEmpty(boxes_.tickedOf({{Male, "homme"}, {Female, "femme"}}))},
            {"hit", boxes_.isTicked(Hit) ? "hit" : ""},
            {"years", years_.getValue(',', false)},
            {"sensible_en", sensible},
            {"duree1", numberOrEmpty(shortest_)},
            {"duree2", numberOrEmpty(longest_)}};
}

void FinderFiltersPresenter::showLanguages() {
    // These are the catalogue's words and not labels, so they stay the same in every interface
    // language. Running this again renews the labels and keeps the selection.
    offerLanguages(languages_, {"francais", "anglais", "italien", "espagnol", "autre"});
}

} // namespace tessarune
