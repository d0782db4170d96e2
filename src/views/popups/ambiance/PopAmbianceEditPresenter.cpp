/*
 * Runs the full editor of an ambiance, in which two kinds of change travel separately. Name,
 * description and picture only mark the editor as unsaved and go out together through save(),
 * while each style line has its own presenter that sends its changes itself. Rows follow the
 * record's list: a change there calls showLines(), which creates any presenter still needed.
 * mayLeave() brings both kinds to an end before the window may close.
 */
#include "views/popups/ambiance/PopAmbianceEditPresenter.h"

#include "controllers/RadioCore.h"
#include "helpers/Tools.h"
#include "models/AmbianceItem.h"
#include "views/popups/ambiance/AmbianceLinePresenter.h"
#include "views/popups/filters/FilterChoices.h"
#include "views/popups/pictures/PopPictureSelectorPresenter.h"

namespace tessarune {
namespace {

constexpr int NEW_LINE_PERCENT = 50;

} // namespace

PopAmbianceEditPresenter::PopAmbianceEditPresenter(const ViewContext& context, Shared<AmbianceItem> amb)
    : EditorPresenter(context), amb_(std::move(amb)), name_(amb_->label), description_(amb_->info),
      picture_(this, PopPictureSelectorPresenter::MODE_PIC_AMBIANCE), lines_{{"presenter",
                                                                              [this](const AmbianceObjectItem& line) {
                                                                                  // Looked up by the record's address, which gives
                                                                                  // null for an unknown line.
                                                                                  return linePresenters_.value(&line);
                                                                              }}},
      styles_{{"name", [](const StyleChoice& style) { return Tools::firstUpper(style.label); }},
              {"picture", [this](const StyleChoice& style) { return stylePicture(core(), style.value); }}} {
    SharedList<StyleChoice> styles;
    for (const StyleChoice& style : RadioCore::get_ac_style({"mix", "divers", "asia"}, amb_))
        styles.append(std::make_shared<StyleChoice>(style));
    styles_.setItems(styles);
    picture_.edit(amb_);
    showLines();

    connect(&amb_->list_amob, &ListNotifier::changed, this, &PopAmbianceEditPresenter::showLines);
    // Connected only after the picture has been loaded above, so that loading cannot count as an
    // edit.
    connect(&picture_, &PictureChoicePresenter::edited, this, &PopAmbianceEditPresenter::edited);
    connect(this, &PopAmbianceEditPresenter::edited, this, [this] { needsSave_ = true; });
}

void PopAmbianceEditPresenter::play() {
    core().playAmbiance(*amb_);
}

void PopAmbianceEditPresenter::addStyle(int index) {
    const Shared<StyleChoice> style = styles_.at(index);
    // An index without a style adds nothing.
    if (!style)
        return;
    const auto line = std::make_shared<AmbianceObjectItem>();
    line->amb_id = style->amb->id;
    line->style = style->value;
    line->label = style->label;
    line->type = AmbianceObjectItem::TYPE_STYLE;
    line->percent = NEW_LINE_PERCENT;
    // The line is only sent here; its row appears once the ambiance's list reports a change.
    core().AmbianceObjectSave(line);
}

bool PopAmbianceEditPresenter::mayLeave() {
    // The ambiance goes first: a refused name keeps the window open, and no typed line name is
    // sent yet.
    if (needsSave_ && !save())
        return false;
    // showLines() creates the presenters before it fills this list, so each lookup finds one.
    for (const Shared<AmbianceObjectItem>& line : lines_.items())
        linePresenters_.value(line.get())->checkLabel();
    return true;
}

bool PopAmbianceEditPresenter::save() {
    if (name_.isEmpty() || !core().AmbianceCheckName(*amb_, name_)) {
        alert(name_.isEmpty() ? qtTrId("ambiance_err_no_name") : qtTrId("ambiance_err_nom_existe"));
        return false;
    }
    amb_->label = name_;
    // The field may hold the placeholder text itself, which is stored as an empty description.
    amb_->info = description_ == qtTrId("all_description") ? "" : description_;
    core().AmbianceSave(amb_);
    needsSave_ = false;
    return true;
}

void PopAmbianceEditPresenter::showLines() {
    // Entries are added below and never removed there, so a larger count afterwards means that a
    // line is new. Each presenter shares ownership of its record, so the address used as key
    // cannot pass to another record while the presenter lives.
    const qsizetype known = linePresenters_.size();
    for (const Shared<AmbianceObjectItem>& line : amb_->list_amob.items()) {
        if (!linePresenters_.contains(line.get()))
            linePresenters_.insert(line.get(), new AmbianceLinePresenter(this, line));
    }
    // Must follow the loop above, since the rows fetch their presenters from the map.
    lines_.setItems(amb_->list_amob.items());
    if (linePresenters_.size() > known)
        emit lineAdded();
}

} // namespace tessarune
