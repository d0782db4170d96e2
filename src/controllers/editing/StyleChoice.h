#pragma once

#include "helpers/PickItem.h"
#include "platform/Shared.h"

namespace tessarune {

struct AmbianceItem;

/// A music style offered for a search, or for a new line of `amb`.
struct StyleChoice : PickItem {
    Shared<AmbianceItem> amb;
};

} // namespace tessarune
