/*
 * Each check turns a draft into a Verdict, a pass or a failure with its text, and passes() reports
 * on a list of them. Callers choose which checks apply and in which order.
 */
#include "views/popups/groups/GroupChecks.h"

#include "helpers/Tools.h"
#include "platform/alerts/Alerts.h"

namespace tessarune::GroupChecks {
namespace {

bool hasPeriod(const GroupDraft& draft) {
    return draft.d1.isValid() && draft.d2.isValid();
}

} // namespace

bool passes(std::initializer_list<Verdict> verdicts, Alerts& alerts) {
    // All verdicts are already computed here; only the first failed one is shown, so the caller's
    // order decides which message the user sees.
    const auto failure = std::ranges::find(verdicts, false, &Verdict::passed);
    if (failure != verdicts.end())
        alerts.show(failure->text, failure->title);
    return failure == verdicts.end();
}

Verdict nameGiven(const GroupDraft& draft, const QString& text) {
    return {!draft.name.isEmpty(), text};
}

Verdict nameFree(bool isFree) {
    return {isFree, qtTrId("grid_err_nom_existe")};
}

Verdict nameNotReserved(const GroupDraft& draft) {
    return nameFree(!isDefaultLabel(draft.name));
}

Verdict startGiven(const GroupDraft& draft) {
    return {draft.d1.isValid(), qtTrId("all_err_no_date_debut")};
}

Verdict endGiven(const GroupDraft& draft) {
    return {draft.d2.isValid(), qtTrId("all_err_no_date_fin")};
}

Verdict periodInOrder(const GroupDraft& draft) {
    // A missing date passes, as other checks deal with it. Equal dates pass too, for a period of
    // one day.
    return {!hasPeriod(draft) || draft.d1 <= draft.d2, qtTrId("all_err_date_debut_fin")};
}

Verdict bothDatesOrNone(const GroupDraft& draft) {
    return {draft.d1.isValid() == draft.d2.isValid(), qtTrId("all_err_date_periode_ou_rien")};
}

Verdict periodFree(const GroupDraft& draft, const SharedList<DatedGroup>& groups, int ownId) {
    for (const Shared<DatedGroup>& other : groups) {
        // The group's own id is skipped, or an edited group would clash with its own stored
        // period. A draft without both dates clashes with nothing.
        if (hasPeriod(draft) && other->id != ownId && overlaps(*other, draft.d1, draft.d2))
            return {false, QString("%1 '%2' (%3 - %4)")
                               .arg(qtTrId("all_err_date_chevauche_radio"), other->label, Tools::date2String(other->d1),
                                    Tools::date2String(other->d2))};
    }
    return {true, {}};
}

} // namespace tessarune::GroupChecks
