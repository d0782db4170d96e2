/*
 * Lists the core's RuZizis and sends one track to the one selected. The selection is held as an
 * id, and its row is looked up on demand. save() only sends; the window closes when the event of
 * an added media arrives.
 */
#include "views/popups/ruzizi/PopRuziziSelectPresenter.h"

#include "controllers/Engine.h"
#include "controllers/RadioCore.h"
#include "controllers/SynchroMedias.h"
#include "events/RadioEvents.h"
#include "models/Radio.h"

namespace tessarune {

PopRuziziSelectPresenter::PopRuziziSelectPresenter(const ViewContext& context, Shared<MediaMP3> media)
    : WindowPresenter(context), media_(std::move(media)),
      rows_{{"name", &Radio::name},
            {"picture", [this](const Radio& rad) { return engine().pictures().getRuziziPath300x170(rad.picnum); }}},
      mayAdd_(media_ != nullptr) {
    rows_.follow(core().listRuZizis);
    // A changed list can move the selected RuZizi to another row while its id stays the same, so
    // the index has to be announced again.
    connect(&core().listRuZizis, &ListNotifier::changed, this, &PopRuziziSelectPresenter::selectionChanged);
    if (core().current_ruzizi_rad)
        selectedId_ = core().current_ruzizi_rad->id;
    listen(RadioEvents::RUZIZI_ADDED_MEDIA, &PopRuziziSelectPresenter::close);
}

QString PopRuziziSelectPresenter::trackTitle() const {
    return media_ ? media_->label : NullableText();
}

int PopRuziziSelectPresenter::selectedIndex() const {
    return rows_.indexWhere([this](const Radio& rad) { return rad.id == selectedId_; });
}

void PopRuziziSelectPresenter::select(int row) {
    if (const Shared<Radio> rad = rows_.at(row))
        change(selectedId_, rad->id, &PopRuziziSelectPresenter::selectionChanged);
}

void PopRuziziSelectPresenter::save() {
    const Shared<Radio> rad = rows_.at(selectedIndex());
    if (!rad || !mayAdd_)
        return;
    // Lowered before the request goes out, so a second press stops at the check above.
    change(mayAdd_, false, &PopRuziziSelectPresenter::mayAddChanged);
    core().RuziziAddMp3(*media_, {rad}, this);
}

} // namespace tessarune
