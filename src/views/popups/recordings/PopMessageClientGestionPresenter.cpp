#include "views/popups/recordings/PopMessageClientGestionPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "views/popups/recordings/Prelistening.h"

namespace tessarune {

PopMessageClientGestionPresenter::PopMessageClientGestionPresenter(const ViewContext& context)
    : WindowPresenter(context), rows_{{"name", &CCMsgItem::label}} {
    listen(RadioEvents::CC_MESSAGE_CLIENT_DELETED, &PopMessageClientGestionPresenter::setDatas);
    listen(RadioEvents::LOAD_ALL_PLAYER_CONFIG_RESULT, &PopMessageClientGestionPresenter::setDatas);
    setDatas();
}

void PopMessageClientGestionPresenter::setDatas() {
    rows_.setItems(core().cc_msgs ? core().cc_msgs->list_client() : SharedList<CCMsgItem>());
}

void PopMessageClientGestionPresenter::prelisten(int row) {
    if (const auto message = rows_.at(row); message && message->media)
        core().playMedia(prelistening(*message->media, "msg"));
}

void PopMessageClientGestionPresenter::remove(int row) {
    if (const auto message = rows_.at(row))
        confirm(qtTrId("msgfix_confirmation_suppression_message"),
                [this, message] { core().customerMessageDel(message); });
}

} // namespace tessarune
