#include "controllers/actions/find/FindActions.h"

#include "events/RadioEvents.h"
#include "helpers/PickItem.h"
#include "models/CCConfig.h"
#include "models/MediaMP3.h"
#include "models/RecordLists.h"

namespace tessarune {

AFindMP3::AFindMP3(ActionContext context, const Record& request) : Action(context) {
    call("findMP3", {request}, [this](const Record& answer) {
        SharedList<MediaMP3> found;
        for (const Value& row : answer["result"].toList())
            found.append(MediaMP3::listed(row.toRecord()));
        announce(RadioEvents::FIND_MP3_RESULT, found);
    });
}

AFindMP3Blacklist::AFindMP3Blacklist(ActionContext context, const SharedList<CCBlacklistItem>& blacklist)
    : Action(context) {
    call("findMP3Blacklist", ValueList(1, objectsOf(blacklist)), [this](const Record& answer) {
        SharedList<MediaMP3> found = readRecords<MediaMP3>(answer["result"]);
        for (const auto& media : found)
            media->blacklist = true;
        std::ranges::stable_sort(found, [](const auto& a, const auto& b) { return a->title < b->title; });
        announce(RadioEvents::FIND_MP3_BLACKLIST_RESULT, found);
    });
}

AListFiltersForStyle::AListFiltersForStyle(ActionContext context, const Record& request) : Action(context) {
    call("listFiltersForStyle", {request}, [this](const Record& answer) {
        announce(RadioEvents::LIST_FILTERS_FOR_STYLE_RESULT, answer["result"], caller());
    });
}

AListGenresForStyle::AListGenresForStyle(ActionContext context, const Record& request) : Action(context) {
    call("listGenresForStyle", {request}, [this](const Record& answer) {
        PickList genres;
        for (const Value& name : answer["result"].toList())
            genres.append({name.toText(), name.toText()});
        std::ranges::sort(genres, {}, &PickItem::label);
        announce(RadioEvents::LIST_GENRES_FOR_STYLE_RESULT, genres);
    });
}

} // namespace tessarune
