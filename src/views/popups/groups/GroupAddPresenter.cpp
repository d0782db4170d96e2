/*
 * Sends a new group only with a configuration loaded, no request pending and check() passed;
 * fill() gives subclasses the form's record with id 0.
 */
#include "views/popups/groups/GroupAddPresenter.h"

#include "controllers/RadioCore.h"
#include "models/CCConfig.h"

namespace tessarune {

void GroupAddPresenter::save() {
    if (core().cconfig && !core().isPending(this) && check(form_.draft()))
        send();
}

void GroupAddPresenter::fill(DatedGroup& group) {
    group.id = 0;
    group.clientid = core().account().clientid;
    form_.storeIn(group);
}

} // namespace tessarune
