/*
 * Holds the small commands that go with playback. Two of them act on their answer: the gateway
 * check updates the core's connection flags, and the fallback listing is passed on as an event.
 * The others send their data and have no handler of their own.
 */
#include "controllers/actions/PlaybackActions.h"

#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "models/QueueItem.h"

namespace tessarune {

ACheckGateway::ACheckGateway(ActionContext context) : Action(context) {
    const auto reached = [this](const Record&) {
        core().isCheckingGateway = false;
        core().isInternetUp = true;
    };
    // Unchecked, an error reported by the service still proves that it was reached. A loss ends
    // the check but leaves isInternetUp as it was.
    call("checkGateway", {}, reached,
         {.busyCursor = false, .checked = false, .lost = [this] { core().isCheckingGateway = false; }});
    // Set after the call has been sent, so one that throws on starting does not leave the check
    // marked as running.
    core().isCheckingGateway = true;
}

ALoadCCSecours::ALoadCCSecours(ActionContext context) : Action(context) {
    // The result is passed on unexamined; its listener has to test its shape.
    call("loadCCSecours", {account().id},
         [this](const Record& answer) { announce(RadioEvents::CC_SECOURS_LOADED, answer["result"]); });
}

ASaveCCConfigLastPlayed::ASaveCCConfigLastPlayed(ActionContext context) : Action(context) {
    call("saveCCConfigLastPlayed", {account().object()});
}

AUpdateCCConfigVols::AUpdateCCConfigVols(ActionContext context) : Action(context) {
    const CCConfig& config = account();
    const Record volumes{{"client_id", config.clientid},
                         {"vol_mp3", config.vol_mp3},
                         {"vol_pub", config.vol_pub},
                         {"vol_msg", config.vol_msg}};
    call("updateCCConfigVols", {volumes});
}

AIncrementCCPubCounter::AIncrementCCPubCounter(ActionContext context, const QueueItem& entry) : Action(context) {
    // Shows no busy cursor, but the answer is still checked for errors.
    call("incrementCCPubCounter", {entry.object()}, {}, {.busyCursor = false});
}

ALogMQTT::ALogMQTT(ActionContext context, const Record& line) : Action(context) {
    call("logMQTT", {line}, {}, {.busyCursor = false, .checked = false});
}

} // namespace tessarune
