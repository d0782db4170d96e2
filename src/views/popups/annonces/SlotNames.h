#pragma once

#include <QString>

namespace tessarune {

struct CCPubItem;

/// A slot as it is named on the screen: a folder slot as "Group" and the folder's own name, any other by its label.
QString slotName(const CCPubItem& slot);

/// A file that the shop uploaded itself, and so may delete.
bool isOwnUpload(const CCPubItem& slot);

/// The colour of that name, which tells where the slot comes from. `inPeriods` is the periods window's own rule.
QString slotNameColor(const CCPubItem& slot, bool inPeriods = false);

/// The text of its `type_creneau`; empty for a kind that is none of the three.
QString slotCategory(const CCPubItem& slot);

} // namespace tessarune
