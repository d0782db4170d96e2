/*
 * Edits one style line of an ambiance directly in its shared record. A change in the boxes,
 * languages, share or years ends in save(), which copies the controls into the record and hands
 * over to send(); chosen genres go to send() directly. The boxes and languages become meaningful
 * choices only once askForFilters() has been answered and takeOffer() has filled them.
 */
#include "views/popups/ambiance/AmbianceLinePresenter.h"

#include "controllers/RadioCore.h"
#include "events/Commands.h"
#include "events/RadioEvents.h"
#include "models/AmbianceItem.h"
#include "views/base/WindowStack.h"
#include "views/popups/ambiance/LineFilters.h"
#include "views/popups/ambiance/PopSousGenreSelectorPresenter.h"
#include "views/popups/filters/FilterChoices.h"

namespace tessarune {

AmbianceLinePresenter::AmbianceLinePresenter(Presenter* editor, Shared<AmbianceObjectItem> line)
    : Presenter(editor), line_(std::move(line)), label_(line_->label) {
    boxes_.setOffered(FilterBoxes::All, false);
    // Done before the change signals are connected, so that filling the boxes cannot send the line
    // back.
    readBoxes(boxes_, *line_);

    connect(&boxes_, &FilterBoxes::change, this, &AmbianceLinePresenter::save);
    connect(&languages_, &SelectionList::change, this, &AmbianceLinePresenter::save);
    listen(RadioEvents::FILTER_YEAR_CHANGED, &AmbianceLinePresenter::takeYears);
    listen(RadioEvents::LIST_FILTERS_FOR_STYLE_RESULT, &AmbianceLinePresenter::takeOffer);
    listen(RadioEvents::LANGUE_CHANGED, &AmbianceLinePresenter::showLanguages);
}

QString AmbianceLinePresenter::picture() const {
    return stylePicture(core(), line_->style);
}

int AmbianceLinePresenter::percent() const {
    return line_->percent;
}

int AmbianceLinePresenter::genreCount() const {
    // Counts the values between separators: "a;b;" gives 2, and an empty text gives 0.
    return static_cast<int>(line_->f_genre.split(';', Qt::SkipEmptyParts).size());
}

void AmbianceLinePresenter::askForFilters() {
    if (!hasOffer_ && !core().isPending(Commands::LIST_FILTERS_FOR_STYLE, this))
        core().listFiltersForStyle(*line_, this);
}

void AmbianceLinePresenter::setShare(int percent) {
    line_->percent = percent;
    save();
}

void AmbianceLinePresenter::chooseGenres() {
    // The choice may arrive after this presenter is gone; the guarded pointer is then null and the
    // choice is dropped.
    windows().open<PopSousGenreSelectorPresenter>(line_, [self = QPointer(this)](const QString& genres) {
        if (self)
            self->callback_sous_genre(genres);
    });
}

void AmbianceLinePresenter::remove() {
    confirm(qtTrId("ambiance_warning_del_ambiance_obj"), [this] {
        deletionAsked_ = true;
        core().AmbianceObjectDel(line_);
    });
}

void AmbianceLinePresenter::checkLabel() {
    // The pending check names no line, so the flag is needed to tell that this line's own deletion
    // was asked for. Another line's deletion does not hold back a typed name.
    const bool isBeingDeleted = deletionAsked_ && core().isPending(Commands::AMBIANCE_OBJECT_DEL);
    if (label_ != line_->label && !isBeingDeleted)
        save();
}

void AmbianceLinePresenter::takeOffer(const Value& answer, const Caller& asker) {
    // Each line of the editor listens to this event, so an answer is taken only by the line that
    // asked.
    if (asker != this)
        return;
    offerBoxes(boxes_, answer);

    offeredLanguages_.clear();
    for (const Value& language : answer["langue"].toList())
        offeredLanguages_.append(language.toText());
    showLanguages();

    QList<SelectionList::Item> years;
    for (const Value& year : answer["annee"].toList())
        years.append({year.toText(), year.toLeadingInt()});
    years_.setEnabledYears(years);
    years_.setDatas(line_->f_years);

    // Set last on purpose: save() writes the languages only once this is true, so a change
    // signalled while the list is first being filled cannot wipe the stored ones.
    change(hasOffer_, true, &AmbianceLinePresenter::hasOfferChanged);
}

// The offered values are kept, so the list can be rebuilt on LANGUE_CHANGED without asking again;
// the selection is then restored from the record.
void AmbianceLinePresenter::showLanguages() {
    offerLanguages(languages_, offeredLanguages_);
    setSelectedLangues();
}

void AmbianceLinePresenter::setSelectedLangues() {
    readSelection(languages_, line_->f_langue);
}

void AmbianceLinePresenter::takeYears(NoPayload, const Caller& filter) {
    if (filter != &years_)
        return;
    line_->f_years = years_.getValue();
    save();
}

void AmbianceLinePresenter::callback_sous_genre(const QString& genres) {
    // Goes past save(), so a typed name that is not yet stored stays out of this sending.
    line_->f_genre = genres;
    send();
}

void AmbianceLinePresenter::save() {
    writeBoxes(boxes_, *line_);
    line_->label = label_;
    // Until the languages have come, the empty list says nothing about the stored ones.
    if (hasOffer_)
        line_->f_langue = selectionText(languages_);
    send();
}

void AmbianceLinePresenter::send() {
    enableFiltersInUse(*line_);
    core().AmbianceObjectSave(line_, this);
    emit saved();
}

} // namespace tessarune
