/*
 * Builds the playlist of one hour from the request that asked for it and the service's answer.
 * Each playlist element yields a PlayableItem and its MediaMP3 from the same record, while the
 * "fix" elements become a separate list.
 */
#include "models/ServerPlaylistItem.h"

#include "helpers/Mysql.h"
#include "models/RecordLists.h"

namespace tessarune {

PlayableItem::PlayableItem(const Record& record) {
    type = record["type"].toText();
    url = record["url"].toText();
    label = record["MED_LABEL"].toText();
    duration = record["MED_DURATION"].toLeadingInt();
    artist = record["MED_ARTIST"].toText();
    CCP_MANDATORY = Mysql::decBoolean(record["CCP_MANDATORY"]);
    CCP_ID = record["CCP_ID"].toLeadingInt();
}

FixItem::FixItem(const Record& record) {
    day = record["CCMGD_DAY"].toInt();
    hour = record["CCMGD_HOUR"].toInt();
    label = record["MED_LABEL"].toText();
    type = record["type"].toText();
    url = record["url"].toText();
    duration = record["MED_DURATION"].toLeadingInt();
}

// Day and hour are taken from the request, so both records must belong to the same exchange.
ServerPlaylistItem::ServerPlaylistItem(const Record& request, const Record& answer) {
    date = Mysql::decDay(request["date"]);
    hour = request["hour"].toInt();
    played_name = answer["played_name"].toText();
    played_id = answer["played_id"].toInt();
    play_mode = answer["play_mode"].toText();
    play_type = answer["play_type"].toText();
    play_sous_type = answer["play_sous_type"].toText();
    sous_type_played_id = answer["sous_type_played_id"].toInt();
    page_ruzizi = answer["page_ruzizi"].toInt();
    picnum = answer["picnum"].toLeadingInt();

    for (const Value& element : answer["playlist"].toList()) {
        const Record record = element.toRecord();
        const auto entry = std::make_shared<PlayableItem>(record);
        entry->media = std::make_shared<MediaMP3>(record);
        // Replaces the id that the constructor took from "MED_ID" with the element's own "id".
        entry->media->id = record["id"].toInt();
        // Entries of 180 and 200 seconds add up to 380; the fix entries are not included.
        total_duration += entry->duration;
        listPlayableItems.append(entry);
    }
    fix.assign(readRecords<FixItem>(answer["fix"]));
}

} // namespace tessarune
