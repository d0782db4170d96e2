#pragma once

// Records as the editors make them, for the demo shop.

#include "controllers/RadioCore.h"
#include "models/AmbianceItem.h"
#include "models/CCModels.h"
#include "models/CCMsgs.h"
#include "models/CCPubs.h"
#include "models/CCVols.h"
#include "models/Radio.h"
#include "support/demo/DemoService.h"

namespace tessarune::test {

constexpr int CLIENT = demo::DemoShop::CLIENT_ID;

/// A grid, a message group or a volume group for the first week of May.
template <class Group>
Shared<Group> newGroup() {
    const auto group = std::make_shared<Group>();
    group->id = 0;
    group->clientid = CLIENT;
    group->label = "Mai";
    group->d1 = {2026, 5, 1};
    group->d2 = {2026, 5, 7};
    return group;
}

/// Half volume on Mondays from 10:00.
Shared<CCVolumeItem> newPoint();
/// An unsaved slot of the default group on Tuesdays, under the placeholder message.
Shared<CCMsgsPeriodsItem> addBlankSlot(RadioCore& core);
void chooseMessage(CCMsgsPeriodsItem& slot, const CCMsgItem& message, int time);
Shared<CCPubsPeriodsItem> newPeriod(int pubId);
Shared<Radio> newRuzizi();
Shared<AmbianceItem> newAmbiance(int fromTrack = 0);
Shared<AmbianceObjectItem> newLine(int ambianceId);

/// Adds the genre radio "Jazz" to a grid.
Record addJazzRequest(int gridId);
/// What an upload window sends once the file is on the web server; `kind` is "message" or "annonce".
Record uploadedRecording(const RadioCore& core, const QString& kind);
/// The catalogue's first track of a style.
MediaMP3 firstTrack(const DemoService& service, const QString& style);

} // namespace tessarune::test
