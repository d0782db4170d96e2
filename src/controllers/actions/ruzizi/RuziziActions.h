#pragma once

#include "controllers/actions/Action.h"

namespace tessarune {

class ARuZiziSave : public Action {
public:
    ARuZiziSave(ActionContext context, const Shared<Radio>& ruzizi);
};

/// Also removes the RuZizi's favourite, and leaves the record with id 0.
class ARuZiziDel : public Action {
public:
    ARuZiziDel(ActionContext context, const Shared<Radio>& ruzizi);
};

/// Replaces the RuZizi's entries by ones that carry their media.
class ARuZizisLoadPlaylist : public Action {
public:
    ARuZizisLoadPlaylist(ActionContext context, const Shared<Radio>& ruzizi);
};

/// Adds a track to RuZizis; where one holds it already, asks the user whether to add it again.
class ARuZiziAddMedia : public Action {
public:
    ARuZiziAddMedia(ActionContext context, const Record& request);

private:
    void send(bool force);
    void askAboutDuplicates();

    Record request_;
};

class ARuZiziDelMedia : public Action {
public:
    ARuZiziDelMedia(ActionContext context, const Record& request);
};

/// Sends an order that the editor already shows, and so announces nothing.
class ARuZizisReorderPlaylist : public Action {
public:
    ARuZizisReorderPlaylist(ActionContext context, const ValueList& order);
};

} // namespace tessarune
