#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

/// Fetches the playlist of one hour. Whether it is this hour's or the next one's is for the core to decide.
class AGetPlaylist : public Action {
public:
    AGetPlaylist(ActionContext context, const Record& request);
};

} // namespace tessarune
