/*
 * Builds the records that editing tests hand to the core, filled with just enough fixed values to
 * be recognised later. Most functions return a fresh, unattached object that the test may change
 * before saving it; addBlankSlot instead alters the core's loaded messages, and chooseMessage then
 * fills such a slot. The last functions make the raw records for requests, and a track read from
 * the demo catalogue.
 */
#include "controllers/editing/NewRecords.h"

namespace tessarune::test {

Shared<CCVolumeItem> newPoint() {
    const auto point = std::make_shared<CCVolumeItem>();
    point->clientid = CLIENT;
    point->day = 1;
    // Seconds since midnight: 10 * 3600 = 36000 is 10:00.
    point->time = 10 * 3600;
    point->volume = 0.5;
    return point;
}

Shared<CCMsgsPeriodsItem> addBlankSlot(RadioCore& core) {
    // The configuration must be loaded, as cc_msgs is used unchecked. The placeholder is looked up
    // by id 0 and added when absent; each call then appends one more slot to it.
    Shared<CCMsgItem> placeholder = core.cc_msgs->list.findById(0);
    if (!placeholder) {
        placeholder = std::make_shared<CCMsgItem>();
        placeholder->pos = -1;
        placeholder->media = nullptr;
        core.cc_msgs->list.append(placeholder);
    }
    const auto slot = std::make_shared<CCMsgsPeriodsItem>();
    slot->day = 3;
    slot->enabled = true;
    placeholder->list_CCMsgsPeriods.append(slot);
    return slot;
}

void chooseMessage(CCMsgsPeriodsItem& slot, const CCMsgItem& message, int time) {
    // The slot takes over the message's ids but stays in the list it was in: nothing moves it from
    // the placeholder to the message.
    slot.ccmg_id = message.id;
    slot.med_id = message.med_id;
    slot.client_id = CLIENT;
    slot.hour = time;
}

Shared<CCPubsPeriodsItem> newPeriod(int pubId) {
    const auto period = std::make_shared<CCPubsPeriodsItem>();
    period->ccp_id = pubId;
    period->h1 = 8;
    period->h2 = 12;
    period->d1 = {2026, 5, 1};
    return period;
}

Shared<Radio> newRuzizi() {
    const auto ruzizi = std::make_shared<Radio>();
    ruzizi->clientid = CLIENT;
    ruzizi->type = Radio::TYPE_RADIO_CLIENT;
    ruzizi->name = "Soirée d'hiver";
    return ruzizi;
}

Shared<AmbianceItem> newAmbiance(int fromTrack) {
    const auto ambiance = std::make_shared<AmbianceItem>();
    // This takes the shop's ID, where the other records here carry CLIENT.
    ambiance->ccc_id = demo::DemoShop::ID;
    ambiance->label = "Crépuscule";
    ambiance->from_med_id = fromTrack;
    return ambiance;
}

Shared<AmbianceObjectItem> newLine(int ambianceId) {
    const auto line = std::make_shared<AmbianceObjectItem>();
    line->amb_id = ambianceId;
    line->type = AmbianceObjectItem::TYPE_STYLE;
    line->label = line->style = "blues";
    line->percent = 50;
    return line;
}

Record addJazzRequest(int gridId) {
    const Record jazz{
        {"rad_id", 203}, {"amb_id", 0}, {"label", "Jazz"}, {"labelRadio", {}}, {"rad_type", "radio_genre"},
        {"start", 0},    {"end", 0}};
    return {{"elements", ValueList{jazz}}, {"clientid", CLIENT}, {"modgrp_id", gridId}};
}

Record uploadedRecording(const RadioCore& core, const QString& kind) {
    const QString md5 = "0123456789abcdef0123456789abcdef";
    // The server is the host, with its port if there is one, of the core's own web address. For
    // "annonce" the folder becomes "mp3_clients/annonce/01/", and only that kind gets a type.
    return {{"clientid", CLIENT},
            {"server", QUrl(core.URL_WEB).authority()},
            {"basedir", "mp3_clients/" + kind + "/01/"},
            {"name", md5 + ".mp3"},
            {"md5", md5},
            {"is_dir", 0},
            {"label", "Inventaire"},
            {"type", kind == "annonce" ? "creneau pubs" : ""},
            {"habillage", ""},
            {"duration", 12},
            {"size", 48000},
            {"d1", "0000-00-00"},
            {"d2", "0000-00-00"}};
}

MediaMP3 firstTrack(const DemoService& service, const QString& style) {
    // The style needs at least one track in the catalogue, since first() may not be called on an
    // empty list.
    return MediaMP3(service.catalogue().tracks({{style}}).first()->row());
}

} // namespace tessarune::test
