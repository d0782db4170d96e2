#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

class AFindMP3 : public Action {
public:
    AFindMP3(ActionContext context, const Record& request);
};

/// Fetches the media of the blacklist, and sorts them by title.
class AFindMP3Blacklist : public Action {
public:
    AFindMP3Blacklist(ActionContext context, const SharedList<CCBlacklistItem>& blacklist);
};

/// Asks which filter values a style's music offers.
class AListFiltersForStyle : public Action {
public:
    AListFiltersForStyle(ActionContext context, const Record& request);
};

/// Asks for a style's sub-genres, and sorts them.
class AListGenresForStyle : public Action {
public:
    AListGenresForStyle(ActionContext context, const Record& request);
};

} // namespace tessarune
