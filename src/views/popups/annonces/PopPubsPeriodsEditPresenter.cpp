/*
 * Shows the periods of one slot as rows and sends additions, changes and deletions to the core.
 * The setters go through save, which alters the record in place, refreshes its row and sends it;
 * additions and deletions leave the rows alone until the answer makes setDatas read the periods
 * again. The day of the week is shown as a position in ac_days2 but stored as the value found
 * there, and dayChoice and setDay convert between the two.
 */
#include "views/popups/annonces/PopPubsPeriodsEditPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "views/base/Labels.h"
#include "views/popups/annonces/SlotNames.h"

namespace tessarune {

PopPubsPeriodsEditPresenter::PopPubsPeriodsEditPresenter(const ViewContext& context, Shared<CCPubItem> pi)
    : WindowPresenter(context),
      pi_(std::move(pi)), rows_{{"d1", [](const CCPubsPeriodsItem& period) { return Day(period.d1); }},
                                {"d2", [](const CCPubsPeriodsItem& period) { return Day(period.d2); }},
                                {"h1", &CCPubsPeriodsItem::h1},
                                {"h2", &CCPubsPeriodsItem::h2},
                                {"day", [this](const CCPubsPeriodsItem& period) { return dayChoice(period); }}} {
    using namespace RadioEvents;

    listen(CC_PUB_PERIOD_SAVED, &PopPubsPeriodsEditPresenter::setDatas);
    listen(CC_PUB_PERIOD_DELETED, &PopPubsPeriodsEditPresenter::setDatas);
    listen(LANGUE_CHANGED, &PopPubsPeriodsEditPresenter::daysChanged);
    setDatas();
}

QString PopPubsPeriodsEditPresenter::name() const {
    return slotName(*pi_);
}

QString PopPubsPeriodsEditPresenter::nameColor() const {
    // The flag gives a file slot the colour of an own upload, whoever supplied it; a folder keeps
    // its own.
    return slotNameColor(*pi_, true);
}

QStringList PopPubsPeriodsEditPresenter::days() const {
    return labelsOf(core().ac_days2);
}

int PopPubsPeriodsEditPresenter::dayChoice(const CCPubsPeriodsItem& period) const {
    const auto& days = core().ac_days2;
    const auto found = std::ranges::find(days, period.day, &DayPick::value);
    // A stored day that the list does not hold gives -1, which is no choice.
    return found == days.end() ? -1 : static_cast<int>(found - days.begin());
}

void PopPubsPeriodsEditPresenter::setDatas() {
    rows_.setItems(core().cc_pubs ? core().cc_pubs->getPeriods(*pi_) : SharedList<CCPubsPeriodsItem>());
    // The selected row number belonged to the old list and could now name another period, which
    // removeSelected would delete.
    change(selected_, -1, &PopPubsPeriodsEditPresenter::selectedChanged);
}

void PopPubsPeriodsEditPresenter::add() {
    const auto period = std::make_shared<CCPubsPeriodsItem>();
    // The link to the slot is the only field set here; the others keep the defaults of the record.
    period->ccp_id = pi_->id;
    core().pubPeriodSave(period);
}

void PopPubsPeriodsEditPresenter::removeSelected() {
    if (const auto period = rows_.at(selected_))
        core().pubPeriodDelete(period);
}

void PopPubsPeriodsEditPresenter::save(int row, const std::function<void(CCPubsPeriodsItem&)>& change) {
    if (const auto period = rows_.at(row)) {
        change(*period);
        rows_.refresh(row);
        core().pubPeriodSave(period);
    }
}

void PopPubsPeriodsEditPresenter::setStart(int row, Day day) {
    save(row, [day](CCPubsPeriodsItem& period) { period.d1 = day.date(); });
}

void PopPubsPeriodsEditPresenter::setEnd(int row, Day day) {
    save(row, [day](CCPubsPeriodsItem& period) { period.d2 = day.date(); });
}

void PopPubsPeriodsEditPresenter::setFromHour(int row, int hour) {
    save(row, [hour](CCPubsPeriodsItem& period) { period.h1 = hour; });
}

void PopPubsPeriodsEditPresenter::setToHour(int row, int hour) {
    save(row, [hour](CCPubsPeriodsItem& period) { period.h2 = hour; });
}

void PopPubsPeriodsEditPresenter::setDay(int row, int choice) {
    // A choice outside the list, such as the -1 of dayChoice, changes and sends nothing.
    if (choice >= 0 && choice < core().ac_days2.size())
        save(row, [day = core().ac_days2.at(choice).value](CCPubsPeriodsItem& period) { period.day = day; });
}

} // namespace tessarune
