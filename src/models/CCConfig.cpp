/*
 * Holds an account's configuration as read from the service, and answers and changes its hour
 * mask, favourites and blacklist. A change to a favourite or blacklist entry alters the local list
 * and dispatches a command through the owner; a change of hour only alters the mask. Without an
 * owner the lists still change but nothing is sent. `object` builds the record of the settings
 * themselves.
 */
#include "models/CCConfig.h"

#include "events/Commands.h"
#include "helpers/Mysql.h"
#include "models/CCVols.h"
#include "models/Defaults.h"
#include "models/RecordLists.h"
#include "models/TimeRules.h"

namespace tessarune {
namespace {

/// The id that asks the service to remove a favourite or a blacklist entry.
constexpr int REMOVAL_ID = 1;

// The item is in the list before the command goes out, so a handler that looks at the list finds
// it there. List and command share one object, not two copies.
template <class Item>
void addAndSend(ObservableList<Item>& list, const Shared<Item>& item, EventName<Shared<Item>> command,
                CCConfigOwner* owner) {
    list.append(item);
    if (owner)
        owner->commandBus().dispatch(command, item);
}

template <class Item>
void sendAndRemove(ObservableList<Item>& list, const Shared<Item>& item, EventName<Shared<Item>> command,
                   CCConfigOwner* owner) {
    // The callers pass on the result of their search unchecked; null means that nothing matched,
    // and then nothing is sent.
    if (!item)
        return;
    // Must be set before the dispatch, since the id is what marks the command as a removal. The
    // item is shared, so every holder of it sees the new id.
    item->id = REMOVAL_ID;
    if (owner)
        owner->commandBus().dispatch(command, item);
    // Removed only after the dispatch, so the list still holds the item while the command is being
    // dispatched.
    list.remove(item);
}

// The first item whose `field` equals `id`, or null. The member pointer lets one search serve
// every kind of id.
template <class Item>
Shared<Item> findBy(const ObservableList<Item>& list, int Item::*field, int id) {
    return list.find([&](const Item& item) { return item.*field == id; });
}

} // namespace

CCBlacklistItem::CCBlacklistItem(const Record& record) {
    id = record["CCB_ID"].toInt();
    clientid = record["CCB_CLIENTID"].toInt();
    med_id = record["CCB_MED_ID"].toInt();
}

Record CCBlacklistItem::object() const {
    return {{"id", id}, {"clientid", clientid}, {"med_id", med_id}};
}

// The owner is only stored here; no command is dispatched while the record is read.
CCConfig::CCConfig(const Record& record, CCConfigOwner* owner) : owner_(owner) {
    id = record["CCC_ID"].toInt();
    clientid = record["CCC_CLIENTID"].toInt();
    login = record["CCC_LOGIN"].toText();
    pass = record["CCC_PASS"].toText();
    activity = record["CCC_ACTIVITY"].toText();
    logo = record["CCC_LOGO"].toText();
    cli_niv_acces = record["cli_niv_acces"].toText();

    top = Mysql::decBoolean(record["CCC_TOP"]);
    top_folder = record["CCC_TOP_FOLDER"].toText();
    tops = record["CCC_TOPS"].toText();
    vol_mp3 = record["CCC_VOL_MP3"].toReal();
    vol_pub = record["CCC_VOL_PUB"].toReal();
    vol_msg = record["CCC_VOL_MSG"].toReal();
    basic_horaires = record["CCC_BASIC_HORAIRES"].toText();
    last_played_id = record["CCC_LAST_PLAYED_ID"].toInt();
    last_played_type = record["CCC_LAST_PLAYED_TYPE"].toText();
    sensible_en = Mysql::decBoolean(record["CCC_SENSIBLE_EN"]);
    favoris_list.assign(readRecords<CCFavorisItem>(record["favoris"]));
    blacklistList.assign(readRecords<CCBlacklistItem>(record["blacklist"]));

    secours = record["CCC_SECOURS"].toText();
    // Has to be read before the loop below, which keeps only the folder names that contain it.
    secours_restriction = record["CCC_SECOURS_RESTRICTION"].toText();
    for (const Value& folder : record["secours_dirs"].toList()) {
        const QString name = folder.toText();
        // Two conditions: the one reserved folder is left out whatever the restriction says, and
        // any other name must contain the restriction.
        if (name != u"HalvernSecours" && name.contains(secours_restriction))
            secours_dirs.append(name);
    }

    mqtt_en = Mysql::decBoolean(record["CCC_MQTT_EN"]);
    mqtt_grp = textOr(record["CCC_MQTT_GRP"], "none");
    mqtt_grp2 = textOr(record["CCC_MQTT_GRP2"], "none");
    mqtt_login = record["mqtt_login"].toText();
    mqtt_pass = record["mqtt_pass"].toText();
    mqtt_k1 = record["mqtt_k1"].toText();
    qrcode_en = Mysql::decBoolean(record["CCC_QRCODE_EN"]);

    account_copy_en = Mysql::decBoolean(record["CCC_ACCOUNT_COPY_EN"]);
    debug_local_en = Mysql::decBoolean(record["CCC_DEBUG_LOCAL_EN"]);
    ask_update = Mysql::decBoolean(record["CCC_ASK_UPDATE"]);

    add_radio = Mysql::decBoolean(record["CCC_ADD_RADIO"]);
    auto_creneau = Mysql::decBoolean(record["CCC_AUTO_CRENEAU"]);
    nbr_creneau = record["CCC_NBR_CRENEAU"].toInt();
    background = record["CCC_BACKGROUND"].toText();
    model = textOr(record["CCC_MODEL"], "Défaut");
    compressor_en = Mysql::decBoolean(record["CCC_COMPRESSOR_EN"]);
    ihm_grille_en = Mysql::decBoolean(record["CCC_IHM_GRILLE_EN"]);
    admin_en = Mysql::decBoolean(record["CCC_ADMIN_EN"]);
    debug_en = Mysql::decBoolean(record["CCC_DEBUG_EN"]);
    basic_styles = record["CCC_BASIC_STYLES"].toText();
    sugest_zone = record["CCC_SUGEST_ZONE"].toText();
    player_langue = record["CCC_PLAYER_LANGUE"].toText();
    volumeList.assign(readRecords<CCVolumeItem>(record["volume"]));
}

bool CCConfig::hour(int hour) const {
    return maskHasHour(tops, hour);
}

// An hour outside the day or a flag that already has the wanted value changes nothing. With the
// mask "11" and hour 4, the text is first filled up to "11000" and then its fifth character is
// replaced; a longer mask keeps its length.
void CCConfig::setHour(int hour, bool on) {
    if (hour < 0 || hour >= HOURS_PER_DAY || on == this->hour(hour))
        return;
    // A short mask is filled up first, or the flag would land on another hour.
    tops = tops.leftJustified(hour + 1, '0').replace(hour, 1, Mysql::encBoolean(on));
}

// Picks one number out of a text such as "08:30,19:00": the opening hour is 8, the opening minutes
// 30, the closing hour 19. Fewer than two times give -1.
int CCConfig::getHoraireIndex(bool hours, bool opening) const {
    const QStringList times = basic_horaires.split(',');
    if (times.size() < 2)
        return -1;
    // `value` gives an empty text instead of reading past the end when a time has no colon.
    return Value(times[opening ? 0 : 1].split(':').value(hours ? 0 : 1)).toInt();
}

bool CCConfig::isAmbFavoris(int amb_id) const {
    return findBy(favoris_list, &CCFavorisItem::amb_id, amb_id) != nullptr;
}

bool CCConfig::isRadFavoris(int rad_id) const {
    return findBy(favoris_list, &CCFavorisItem::rad_id, rad_id) != nullptr;
}

bool CCConfig::isGridFavoris(int modgrp_id) const {
    return findBy(favoris_list, &CCFavorisItem::modgrp_id, modgrp_id) != nullptr;
}

// A favourite points at an ambiance, a radio or a grid by its id; an id of 0 means that the call
// is not about that kind. When removing, one matching id is enough and only the first match goes.
void CCConfig::setFavorisFor(bool add, int amb_id, int rad_id, int modgrp_id, const QString& type) {
    if (!add) {
        // The tests for 0 are needed because unused ids are stored as 0. Without them, removing
        // radio 12 with `amb_id` 0 would also match the favourite of radio 7, whose `amb_id` is 0
        // too.
        const auto matches = [&](const CCFavorisItem& favourite) {
            return (amb_id != 0 && amb_id == favourite.amb_id) || (rad_id != 0 && rad_id == favourite.rad_id) ||
                   (modgrp_id != 0 && modgrp_id == favourite.modgrp_id);
        };
        sendAndRemove(favoris_list, favoris_list.find(matches), Commands::UPDATE_FAVORIS, owner_);
        return;
    }

    const auto favourite = std::make_shared<CCFavorisItem>();
    favourite->clientid = clientid;
    favourite->amb_id = amb_id;
    favourite->rad_id = rad_id;
    favourite->modgrp_id = modgrp_id;
    favourite->type = type;
    favourite->pic = 1;
    // Described before it is added, so that the list and the command get the completed favourite.
    // The targets come from the owner; without one this step is skipped.
    if (owner_)
        describeFavoris(*favourite, owner_->favorisTargets());
    addAndSend(favoris_list, favourite, Commands::UPDATE_FAVORIS, owner_);
}

bool CCConfig::getBlacklistFor(int med_id) const {
    return findBy(blacklistList, &CCBlacklistItem::med_id, med_id) != nullptr;
}

// Removal looks up the existing entry, so that the object sent and removed is the one in the list;
// a track that is not listed is ignored. Adding builds a new entry with the account's `clientid`.
void CCConfig::setBlacklistFor(int med_id, bool add) {
    if (!add) {
        const auto entry = findBy(blacklistList, &CCBlacklistItem::med_id, med_id);
        sendAndRemove(blacklistList, entry, Commands::UPDATE_BLACKLIST, owner_);
        return;
    }

    const auto entry = std::make_shared<CCBlacklistItem>();
    entry->clientid = clientid;
    entry->med_id = med_id;
    addAndSend(blacklistList, entry, Commands::UPDATE_BLACKLIST, owner_);
}

// Keys are lower case and lack the "CCC_" prefix used for reading. Favourites and blacklist
// entries are not part of this record: they are sent one at a time by their own commands.
Record CCConfig::object() const {
    return {{"id", id},
            {"clientid", clientid},
            {"top", Mysql::encBoolean(top)},
            {"tops", tops},
            {"top_folder", top_folder},
            {"login", login},
            {"pass", pass},
            {"add_radio", Mysql::encBoolean(add_radio)},
            {"auto_creneau", Mysql::encBoolean(auto_creneau)},
            {"nbr_creneau", nbr_creneau},
            {"background", background},
            {"model", model},
            {"compressor_en", Mysql::encBoolean(compressor_en)},
            {"activity", activity},
            {"basic_styles", basic_styles},
            {"basic_horaires", basic_horaires},
            {"last_played_id", last_played_id},
            {"last_played_type", last_played_type},
            {"mqtt_en", Mysql::encBoolean(mqtt_en)},
            {"secours", secours},
            {"account_copy_en", account_copy_en},
            {"sugest_zone", sugest_zone},
            {"sensible_en", Mysql::encBoolean(sensible_en)}};
}

} // namespace tessarune
