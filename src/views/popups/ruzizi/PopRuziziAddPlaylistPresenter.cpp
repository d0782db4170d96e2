#include "views/popups/ruzizi/PopRuziziAddPlaylistPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "models/Radio.h"
#include "views/popups/pictures/PopPictureSelectorPresenter.h"

namespace tessarune {

PopRuziziAddPlaylistPresenter::PopRuziziAddPlaylistPresenter(const ViewContext& context)
    : CreationPresenter(context, {PopPictureSelectorPresenter::MODE_PIC_RUZIZI, QT_TRID_NOOP("ruzizi_err_no_name"),
                                  QT_TRID_NOOP("ruzizi_err_nom_existe")}),
      rad_(std::make_shared<Radio>()) {
    rad_->clientid = core().cconfig ? core().cconfig->clientid : 0;
    rad_->type = Radio::TYPE_RADIO_CLIENT;
    picture()->edit(rad_);
    listen(RadioEvents::RUZIZI_SAVED, &PopRuziziAddPlaylistPresenter::openEditor);
}

bool PopRuziziAddPlaylistPresenter::isNameFree(const QString& name) const {
    return core().RuziziCheckName(*rad_, name);
}

void PopRuziziAddPlaylistPresenter::send(const QString& name) {
    rad_->name = name;
    rad_->playmode = shuffle_ ? Radio::PLAYMODE_SHUFFLE : Radio::PLAYMODE_POSITION;
    core().RuziziSave(rad_, this);
}

void PopRuziziAddPlaylistPresenter::openEditor(const Shared<Radio>& saved) {
    // Any other is the late answer to an editor that has closed.
    if (saved != rad_)
        return;
    core().RuZiziEdit(rad_);
    close();
}

} // namespace tessarune
