#include "views/popups/pictures/CreationPresenter.h"

#include "controllers/RadioCore.h"

namespace tessarune {

CreationPresenter::CreationPresenter(const ViewContext& context, const Kind& kind)
    : WindowPresenter(context), kind_(kind), picture_(this, kind.pictureMode) {}

void CreationPresenter::save() {
    if (core().isPending(this))
        return;
    if (name_.isEmpty())
        alert(qtTrId(kind_.noNameKey));
    else if (!isNameFree(name_))
        alert(qtTrId(kind_.nameTakenKey));
    else
        send(name_);
}

} // namespace tessarune
