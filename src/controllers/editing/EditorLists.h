#pragma once

// The rows that the editors show, built anew from the shared collections. Days count from 1 = Sunday.

#include "controllers/editing/StyleChoice.h"
#include "events/Payloads.h"

#include <QStringList>

namespace tessarune {

struct CCModels;
struct CCMsgs;

/// The grid's elements, each switched to `day`.
SharedList<CCModelItem> gridElementsOn(const CCModels& grids, int gridId, int day);

/// One new message for each slot of the group on `day`, holding that slot alone; by time.
SharedList<CCMsgItem> messageRowsOn(const CCMsgs& messages, int groupId, int day);

/// The styles that are not excluded, after a row "_all" when `withAll` is set.
QList<StyleChoice> styleChoices(const QStringList& excluded, const Shared<AmbianceItem>& ambiance, bool withAll);

} // namespace tessarune
