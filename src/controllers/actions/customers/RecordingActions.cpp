#include "controllers/actions/customers/RecordingActions.h"

#include "controllers/actions/Bookkeeping.h"
#include "events/RadioEvents.h"
#include "helpers/RequestHash.h"
#include "helpers/ScriptAnswer.h"
#include "models/CCConfig.h"
#include "models/CCMsgs.h"
#include "models/CCPubs.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/alerts/BusyCursor.h"
#include "platform/http/Address.h"
#include "platform/http/HttpClient.h"
#include "platform/settings/Settings.h"

namespace tessarune {
namespace {

Shared<MediaMP3> registeredMedia(const Record& recording, const Record& answer) {
    const auto media = std::make_shared<MediaMP3>();
    media->id = answer["med_id"].toInt();
    media->clientid = recording["clientid"].toInt();
    media->server = recording["server"].toText();
    media->basedir = recording["basedir"].toText();
    media->name = recording["name"].toText();
    media->md5 = recording["md5"].toText();
    media->label = recording["label"].toText();
    media->duration = recording["duration"].toInt();
    media->size = recording["size"].toText();
    return media;
}

/// The new message or slot that plays `media`.
template <class Item>
Shared<Item> itemPlaying(const MediaMP3& media, const Record& answer) {
    const auto item = std::make_shared<Item>();
    item->id = answer["last_id"].toInt();
    item->label = media.label;
    item->clientid = media.clientid;
    item->med_id = media.id;
    return item;
}

} // namespace

ACustomerMsgAdd::ACustomerMsgAdd(ActionContext context, const Record& recording) : Action(context) {
    call("customerMsgAdd", {recording}, [this, recording](const Record& answer) {
        const auto media = registeredMedia(recording, answer);
        const auto message = itemPlaying<CCMsgItem>(*media, answer);
        message->media = media;
        held(core().cc_msgs)->list.append(message);
        announce(RadioEvents::CUSTOMER_MESSAGE_ADD_RESULT);
    });
}

ACustomerAnnonceAdd::ACustomerAnnonceAdd(ActionContext context, const Record& recording) : Action(context) {
    call("customerPubAdd", {recording}, [this, recording](const Record& answer) {
        const auto media = registeredMedia(recording, answer);
        media->type = CCPubItem::CRENEAU_MESSAGES;
        const auto slot = itemPlaying<CCPubItem>(*media, answer);
        slot->type_creneau = CCPubItem::CRENEAU_MESSAGES;
        slot->mediaMP3 = media;
        held(core().cc_pubs)->list.append(slot);
        announce(RadioEvents::CUSTOMER_ANNONCE_ADD_RESULT);
    });
}

void RecordingDeletion::deleteFile(const char* script, const Shared<MediaMP3>& media, const QString& label,
                                   std::function<void()> deleted) {
    const QString login = account().login;
    const QString address = withQuery(core().URL_WEB + "medias/mp3_clients/" + script,
                                      {{"login", login},
                                       {"hash", requestHash(platform().settings.hashKey, login)},
                                       {"mp3hash", media ? media->name : NullableText()}});
    const auto answered = [this, label, deleted = std::move(deleted)](const HttpResult& result) {
        if (const auto answer = ScriptAnswer::ofDeletion(result, "Error on delete " + label); answer.accepted)
            deleted();
        else
            platform().alerts.show(answer.problem);
        // Last, so that the cursor stays on between the script and the remote call.
        platform().busyCursor.remove();
    };
    transfer_ = platform().http.get(address, awaiting(answered));
    platform().busyCursor.show();

    // The web client outlives the core. Ending the transfer also ends this action, which only its handler holds.
    QObject::connect(&core(), &QObject::destroyed, &lifetime_,
                     [this] { const HttpTransfer ended = std::move(transfer_); });
}

ACustomerMessageDel::ACustomerMessageDel(ActionContext context, const Shared<CCMsgItem>& message)
    : RecordingDeletion(context) {
    deleteFile("delete_mp3_message.php", message->media, message->label, [this, message] {
        call("customerMsgDel", {Record{{"id", message->id}, {"med_id", message->med_id}}},
             [this, message](const Record&) {
                 removeRecord(held(core().cc_msgs)->list, message);
                 announce(RadioEvents::CC_MESSAGE_CLIENT_DELETED, message);
             });
    });
}

ACustomerAnnonceDel::ACustomerAnnonceDel(ActionContext context, const Shared<CCPubItem>& slot)
    : RecordingDeletion(context) {
    deleteFile("delete_mp3_annonce.php", slot->mediaMP3, slot->label, [this, slot] {
        call("customerPubDel", {slot->object()}, [this, slot](const Record&) {
            removeRecord(held(core().cc_pubs)->list, slot);
            announce(RadioEvents::CC_PUB_CLIENT_DELETED, slot);
        });
    });
}

} // namespace tessarune
