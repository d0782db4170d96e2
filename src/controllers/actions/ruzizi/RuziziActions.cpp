#include "controllers/actions/ruzizi/RuziziActions.h"

#include "controllers/actions/Bookkeeping.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "models/Radio.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"

namespace tessarune {

ARuZiziSave::ARuZiziSave(ActionContext context, const Shared<Radio>& ruzizi) : Action(context) {
    call("saveRuZizi", {ruzizi->object()}, [this, ruzizi, sent = SentRecord(ruzizi)](const Record& answer) {
        if (sent.takeNewId(answer["id"]))
            core().listRuZizis.prepend(ruzizi);
        announce(RadioEvents::RUZIZI_SAVED, ruzizi);
    });
}

ARuZiziDel::ARuZiziDel(ActionContext context, const Shared<Radio>& ruzizi) : Action(context) {
    call("delRuZizi", {ruzizi->object()}, [this, ruzizi](const Record&) {
        account().setFavorisFor(false, 0, ruzizi->id, 0, CCFavorisItem::TYPE_RUZIZI);
        removeRecord(core().listRuZizis, ruzizi);
        ruzizi->id = 0;
        announce(RadioEvents::RUZIZI_DELETED);
    });
}

ARuZizisLoadPlaylist::ARuZizisLoadPlaylist(ActionContext context, const Shared<Radio>& ruzizi) : Action(context) {
    call("ruZiziLoadPlaylist", {ruzizi->object()}, [this, ruzizi](const Record& answer) {
        SharedList<PlaylistItem> entries;
        for (const Value& row : answer["result"].toList()) {
            entries.append(std::make_shared<PlaylistItem>(row.toRecord()));
            entries.last()->media = MediaMP3::listed(row.toRecord());
        }
        ruzizi->playlist.assign(entries);
        announce(RadioEvents::RUZIZI_LOADPLAYLIST_RESULT, ruzizi);
    });
}

ARuZiziAddMedia::ARuZiziAddMedia(ActionContext context, const Record& request) : Action(context), request_(request) {
    send(false);
}

void ARuZiziAddMedia::send(bool force) {
    request_.set("force", force);
    call("ruZiziAddMedia", {request_}, [this](const Record& answer) {
        if (answer["not_added"].toList().isEmpty())
            announce(RadioEvents::RUZIZI_ADDED_MEDIA, request_);
        else
            askAboutDuplicates();
    });
}

void ARuZiziAddMedia::askAboutDuplicates() {
    const Alert question{qtTrId("ruzizi_info_doublon"), "Confirmation", {Alert::Yes, Alert::No}, Alert::Yes};
    const auto answered = [this](Alert::Button button) {
        if (button == Alert::Yes)
            send(true);
        else
            announce(RadioEvents::RUZIZI_ADDED_MEDIA, request_);
    };
    platform().alerts.ask(question, &core(), awaiting(answered));
}

ARuZiziDelMedia::ARuZiziDelMedia(ActionContext context, const Record& request) : Action(context) {
    call("ruZiziDelMedia", {request}, [this](const Record&) { announce(RadioEvents::RUZIZI_DELETED_MEDIA); });
}

ARuZizisReorderPlaylist::ARuZizisReorderPlaylist(ActionContext context, const ValueList& order) : Action(context) {
    call("ruZizisReorderPlaylist", ValueList(1, order));
}

} // namespace tessarune
