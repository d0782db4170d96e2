/*
 * Holds a working copy of a RuZizi's name and play mode, and writes them to the shared record only
 * in save(). Edits, including those of the picture, just raise needsSave_. Playing, adding tracks
 * and leaving go through save() first and stop when it refuses the name.
 */
#include "views/popups/ruzizi/PopRuziziEditPresenter.h"

#include "controllers/RadioCore.h"
#include "helpers/Tools.h"
#include "models/Radio.h"
#include "views/popups/pictures/PopPictureSelectorPresenter.h"

namespace tessarune {

PopRuziziEditPresenter::PopRuziziEditPresenter(const ViewContext& context, Shared<Radio> rad)
    : EditorPresenter(context), rad_(std::move(rad)), name_(rad_->name),
      shuffle_(rad_->playmode != Radio::PLAYMODE_POSITION),
      picture_(this, PopPictureSelectorPresenter::MODE_PIC_RUZIZI), tracks_(this, rad_) {
    // Handed over before the connections below, so that a signal raised while the picture is set
    // up does not count as an edit.
    picture_.edit(rad_);
    connect(&picture_, &PictureChoicePresenter::edited, this, &PopRuziziEditPresenter::edited);
    connect(this, &PopRuziziEditPresenter::edited, this, [this] { needsSave_ = true; });
}

QString PopRuziziEditPresenter::created() const {
    return Tools::date2String(rad_->dt_created.date());
}

void PopRuziziEditPresenter::play() {
    if (save())
        core().playRuZizi(*rad_);
}

void PopRuziziEditPresenter::addTracks() {
    if (!save())
        return;
    core().current_ruzizi_rad = rad_;
    close();
    core().viewFindMP3();
}

bool PopRuziziEditPresenter::mayLeave() {
    if (!save())
        return false;
    core().current_ruzizi_rad = nullptr;
    return true;
}

bool PopRuziziEditPresenter::save() {
    if (!needsSave_)
        return true;
    if (name_.isEmpty() || !core().RuziziCheckName(*rad_, name_)) {
        alert(name_.isEmpty() ? qtTrId("ruzizi_err_no_name") : qtTrId("ruzizi_err_nom_existe"));
        return false;
    }
    // Written only after the name has passed, so a refusal leaves the record's name and play mode
    // untouched.
    rad_->name = name_;
    rad_->playmode = shuffle_ ? Radio::PLAYMODE_SHUFFLE : Radio::PLAYMODE_POSITION;
    core().RuziziSave(rad_);
    needsSave_ = false;
    return true;
}

} // namespace tessarune
