/*
 * Works out how a slot is named, coloured and categorised on screen. Folders are told apart by
 * type first, since their label is read as a path.
 */
#include "views/popups/annonces/SlotNames.h"

#include "models/CCPubs.h"
#include "models/Radio.h"

namespace tessarune {
namespace {

constexpr char FOLDER_COLOR[] = "#BDFF00", OWN_COLOR[] = "#C3BEFF", OTHER_COLOR[] = "#FFFFFF";

} // namespace

bool isOwnUpload(const CCPubItem& slot) {
    return slot.type != PlaylistItem::PL_DIR && slot.mediaMP3 && slot.mediaMP3->isOwnRecording();
}

QString slotName(const CCPubItem& slot) {
    if (slot.type != PlaylistItem::PL_DIR)
        return slot.label;
    // The label must end in a slash for this to find the folder: "shop/noel/" splits into "shop",
    // "noel" and an empty part, and the second from the end is "noel".
    return qtTrId("comm_groupe") + ' ' + slot.label.section('/', -2, -2);
}

QString slotNameColor(const CCPubItem& slot, bool inPeriods) {
    if (slot.type == PlaylistItem::PL_DIR)
        return FOLDER_COLOR;
    return isOwnUpload(slot) || inPeriods ? OWN_COLOR : OTHER_COLOR;
}

QString slotCategory(const CCPubItem& slot) {
    if (slot.type_creneau == CCPubItem::CRENEAU_MESSAGES)
        return qtTrId("all_message");
    if (slot.type_creneau == CCPubItem::CRENEAU_JINGLES)
        return qtTrId("all_jingle");
    if (slot.type_creneau == CCPubItem::CRENEAU_PUBS)
        return qtTrId("all_pub");
    return {};
}

} // namespace tessarune
