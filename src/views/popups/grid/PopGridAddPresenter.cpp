/*
 * Builds one new programme record and keeps it for the window's whole life. The picture chooser
 * works on that record, send() adds the name and saves it, and the event for the saved group leads
 * to openEditor(), which opens the editor on it and closes this window.
 */
#include "views/popups/grid/PopGridAddPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "views/popups/pictures/PopPictureSelectorPresenter.h"

namespace tessarune {

PopGridAddPresenter::PopGridAddPresenter(const ViewContext& context)
    : CreationPresenter(context, {PopPictureSelectorPresenter::MODE_PIC_GRID, QT_TRID_NOOP("grid_err_no_name"),
                                  QT_TRID_NOOP("grid_err_nom_existe")}),
      grid_(std::make_shared<CCModelGroupeItem>()) {
    // Without a loaded configuration the client id is 0.
    grid_->clientid = core().cconfig ? core().cconfig->clientid : 0;
    picture()->edit(grid_);
    listen(RadioEvents::CC_MODEL_GROUP_SAVED, &PopGridAddPresenter::openEditor);
}

bool PopGridAddPresenter::isNameFree(const QString& name) const {
    return core().GridCheckName(*grid_, name);
}

void PopGridAddPresenter::send(const QString& name) {
    grid_->label = name;
    core().GridSave(grid_, this);
}

// Saves of other programmes raise the same event, so the record is recognised by its pointer, not
// by its id.
void PopGridAddPresenter::openEditor(const Shared<CCModelGroupeItem>& saved) {
    // The editor does not wait for its own save, whose answer may therefore come while this window shows.
    if (saved != grid_)
        return;
    core().GridEdit(grid_);
    close();
}

} // namespace tessarune
