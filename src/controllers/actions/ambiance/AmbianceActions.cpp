/*
 * Saves and deletes ambiances and their lines, and carries each accepted change into the core's
 * lists. A record joins or leaves a list only once the service has accepted, and the event follows
 * when the lists are up to date. Lines find their ambiances by id at the time of the answer, so
 * they reach the ones that a reload has put in place meanwhile.
 */
#include "controllers/actions/ambiance/AmbianceActions.h"

#include "controllers/actions/Bookkeeping.h"
#include "events/RadioEvents.h"
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "platform/console/LogChannel.h"

namespace tessarune {
namespace {

constexpr LogChannel LOG("SERVICES");

// The ambiance must have taken its new id by now, as the line copies it.
void addComposedLine(AmbianceItem& ambiance, const Record& composed) {
    const auto line = std::make_shared<AmbianceObjectItem>(composed);
    line->amb_id = ambiance.id;
    ambiance.list_amob.append(line);
    LOG.info("Make ambiance from media count :" + composed["count"].toText());
}

/// Every ambiance that bears the line's ambiance id: the line belongs to each of them.
SharedList<AmbianceItem> ambiancesOf(const RadioCore& core, const AmbianceObjectItem& line) {
    return core.listAmbiances.select([&line](const AmbianceItem& ambiance) { return ambiance.id == line.amb_id; });
}

} // namespace

AAmbianceSave::AAmbianceSave(ActionContext context, const Shared<AmbianceItem>& ambiance) : Action(context) {
    // SentRecord notes before the answer whether the id is 0. If a new ambiance is saved twice and
    // the answers bring 12 and 13, the first sets the id to 12 and adds it to the list; the second
    // finds 12 and changes neither.
    call("saveAmbiance", {ambiance->object()}, [this, ambiance, sent = SentRecord(ambiance)](const Record& answer) {
        if (sent.takeNewId(answer["last_id"])) {
            if (ambiance->from_med_id != 0 && answer["amob_added"].isRecord())
                addComposedLine(*ambiance, answer["amob_added"].toRecord());
            core().listAmbiances.prepend(ambiance);
        }
        announce(RadioEvents::AMBIANCE_SAVED, ambiance);
    });
}

AAmbianceDel::AAmbianceDel(ActionContext context, const Shared<AmbianceItem>& ambiance) : Action(context) {
    call("delAmbiance", {ambiance->object()}, [this, ambiance](const Record&) {
        // The favourite and the list entry are both looked up by the ambiance's id, so the id is
        // set to 0 only after they are gone.
        account().setFavorisFor(false, ambiance->id, 0, 0, CCFavorisItem::TYPE_AMBIANCE);
        removeRecord(core().listAmbiances, ambiance);
        ambiance->id = 0;
        announce(RadioEvents::AMBIANCE_DELETED);
    });
}

AAmbianceObjectSave::AAmbianceObjectSave(ActionContext context, const Shared<AmbianceObjectItem>& line)
    : Action(context) {
    call("saveAmbianceObject", {line->object()}, [this, line, sent = SentRecord(line)](const Record& answer) {
        if (sent.takeNewId(answer["last_id"])) {
            // The same line object is shared by all the ambiances found. If there are none, the
            // line still keeps its new id and the event is still sent.
            for (const auto& ambiance : ambiancesOf(core(), *line))
                ambiance->list_amob.prepend(line);
        }
        announce(RadioEvents::AMBIANCE_OBJECT_SAVED, line);
    });
}

AAmbianceObjectDel::AAmbianceObjectDel(ActionContext context, const Shared<AmbianceObjectItem>& line)
    : Action(context) {
    call("delAmbianceObject", {line->object()}, [this, line](const Record&) {
        // Each ambiance has its own list, so the line is removed from each, by object or else by
        // id.
        for (const auto& ambiance : ambiancesOf(core(), *line))
            removeRecord(ambiance->list_amob, line);
        announce(RadioEvents::AMBIANCE_OBJECT_DELETED);
    });
}

} // namespace tessarune
