/*
 * Creates or edits an ambiance's basic data in one small window. The constructors settle on a
 * record, given or fresh, and the fields work on copies of its name and description until send()
 * writes them back. The window closes when AMBIANCE_SAVED brings back that same record.
 */
#include "views/popups/ambiance/PopAmbianceAddPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/MediaMP3.h"
#include "views/popups/pictures/PopPictureSelectorPresenter.h"

namespace tessarune {
namespace {

Shared<AmbianceItem> newAmbiance(const RadioCore& core) {
    const auto ambiance = std::make_shared<AmbianceItem>();
    // Without an account the ambiance is made with the owner id 0.
    ambiance->ccc_id = core.cconfig ? core.cconfig->id : 0;
    ambiance->from_med_artist = "";
    return ambiance;
}

} // namespace

// The record must be settled before the description and the new flag are read from it, which the
// members' declaration order ensures. An id of 0 marks a new ambiance.
PopAmbianceAddPresenter::PopAmbianceAddPresenter(const ViewContext& context, Shared<AmbianceItem> amb)
    : CreationPresenter(context, {PopPictureSelectorPresenter::MODE_PIC_AMBIANCE, QT_TRID_NOOP("ambiance_err_no_name"),
                                  QT_TRID_NOOP("ambiance_err_nom_existe")}),
      amb_(amb ? std::move(amb) : newAmbiance(core())), description_(amb_->info), isNew_(amb_->id == 0) {
    setName(amb_->label);
    picture()->edit(amb_);
    listen(RadioEvents::AMBIANCE_SAVED, &PopAmbianceAddPresenter::finish);
}

PopAmbianceAddPresenter::PopAmbianceAddPresenter(const ViewContext& context, const MediaMP3& from_media)
    : PopAmbianceAddPresenter(context) {
    // The delegated constructor has already made the empty record; a track id other than 0 is what
    // marks the ambiance as made from a track.
    amb_->from_med_id = from_media.id;
    amb_->from_med_str = from_media.label;
    amb_->from_med_artist = from_media.artist;
    bottomMargin_ = 10;
}

QString PopAmbianceAddPresenter::track() const {
    QStringList names{amb_->from_med_str, amb_->from_med_artist};
    // Dropping empty names avoids a dangling dash when the title or the artist is missing.
    names.removeAll(QString());
    return amb_->from_med_id == 0 ? QString() : names.join(" – ");
}

bool PopAmbianceAddPresenter::isNameFree(const QString& name) const {
    return core().AmbianceCheckName(*amb_, name);
}

void PopAmbianceAddPresenter::send(const QString& name) {
    // Name and description reach the record only here, so closing the window earlier leaves both
    // as they were.
    amb_->label = name;
    amb_->info = description_;
    core().AmbianceSave(amb_, this);
}

void PopAmbianceAddPresenter::finish(const Shared<AmbianceItem>& saved) {
    // Any other is the late answer to a window that has closed.
    if (saved != amb_)
        return;
    if (amb_->from_med_id == 0)
        core().AmbianceEdit(amb_);
    close();
}

} // namespace tessarune
