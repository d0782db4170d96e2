#include "views/popups/groups/PopDupliquerSemainePresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"

namespace tessarune {
namespace {

/// The service's words for the days, whatever the interface's language.
constexpr std::array DAY_WORDS{"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
constexpr int DAYS = DAY_WORDS.size();

} // namespace

PopDupliquerSemainePresenter::PopDupliquerSemainePresenter(const ViewContext& context, int day_source, Group group)
    : WindowPresenter(context), day_source_(day_source), group_(std::move(group)) {
    for (const auto copied : {RadioEvents::MSGS_DUPLIQUED, RadioEvents::GRID_DUPLIQUED, RadioEvents::VOLS_DUPLIQUED})
        listen(copied, &PopDupliquerSemainePresenter::close);
    listen(RadioEvents::LANGUE_CHANGED, &PopDupliquerSemainePresenter::changed);
}

QVariantList PopDupliquerSemainePresenter::days() const {
    QVariantList days;
    for (int index = 0; index < DAYS; ++index)
        days.append(QVariantMap{{"name", QString("cb_") + DAY_WORDS[index]},
                                {"label", core().ac_days.at(index).label},
                                {"ticked", ticked_[index]},
                                {"isSource", isSource(index)}});
    return days;
}

QString PopDupliquerSemainePresenter::sourceLabel() const {
    return RadioCore::getHumanDay(day_source_);
}

void PopDupliquerSemainePresenter::toggleWholeWeek() {
    wholeWeek_ = !wholeWeek_;
    if (wholeWeek_) {
        for (int index = 0; index < DAYS; ++index)
            ticked_[index] = !isSource(index);
    }
    emit changed();
}

void PopDupliquerSemainePresenter::toggleDay(int index) {
    ticked_[index] = !ticked_[index];
    wholeWeek_ = wholeWeek_ && ticked_[index];
    emit changed();
}

void PopDupliquerSemainePresenter::save() {
    const QString destination = days_dest();
    if (destination.isEmpty())
        return alert(qtTrId("all_warn_at_least_one_day"));
    switch (mode()) {
    case MODE_MESSAGE:
        return core().dupliqueMsgFixe(day_source_, destination, *std::get<MODE_MESSAGE>(group_));
    case MODE_GRILLE:
        return core().dupliqueGrid(day_source_, destination, *std::get<MODE_GRILLE>(group_));
    case MODE_VOLUME:
        return core().dupliqueVolume(day_source_, destination, *std::get<MODE_VOLUME>(group_));
    }
}

bool PopDupliquerSemainePresenter::isSource(int index) const {
    return core().ac_days.at(index).value == day_source_;
}

QString PopDupliquerSemainePresenter::days_dest() const {
    if (wholeWeek_)
        return "semaine";
    QString words;
    for (int index = 0; index < DAYS; ++index) {
        if (ticked_[index])
            words += QString(DAY_WORDS[index]) + ',';
    }
    return words;
}

} // namespace tessarune
