#pragma once

#include "events/EventDispatcher.h"
#include "events/Payloads.h"

/// The commands, each of which the controller turns into one action and one remote call. A `Record` payload is a
/// request that goes to the service as it stands.
namespace tessarune::Commands {

// Login and playback

/// The login request.
inline constexpr EventName<Record> LOAD_CC_CONFIG{"loadCCConfig"};
inline constexpr EventName<> LOAD_ALL_PLAYER_CONFIG{"loadAllPlayerConfig"};
/// Dispatched on the player.
inline constexpr EventName<> CHECK_GATEWAY{"checkGateway"};
/// The playlist request.
inline constexpr EventName<Record> GET_PLAYLIST{"getPlaylist"};
inline constexpr EventName<> SAVE_CC_CONFIG_LAST_PLAYED{"saveCCConfigBasicPlayed"};
inline constexpr EventName<QueueItem> PUB_INCREMENT_COUNTER{"PubIncrementCounter"};
/// {msg, login, type}
inline constexpr EventName<Record> LOG_MQTT{"LogMQTT"};

// The account

inline constexpr EventName<> UPDATE_CC_CONFIG_VOLS{"updateCCConfigVols"};
inline constexpr EventName<> SAVE_CC_CONFIG_ACCOUNT{"saveCCConfigAccount"};
inline constexpr EventName<> ADMIN_PARAMS_SAVE{"adminParamSave"};
inline constexpr EventName<Shared<CCBlacklistItem>> UPDATE_BLACKLIST{"UpdateblackList"};
inline constexpr EventName<Shared<CCFavorisItem>> UPDATE_FAVORIS{"UpdateFavoris"};
/// {clientId_source, ccc_id_source, ar_client_logins, ambiances, messages_fixes, annonces, blacklist, volumes}
inline constexpr EventName<Record> TOOL_ACCOUNT_COPY{"ToolAccountCopy"};
/// {login, pass}
inline constexpr EventName<Record> TOOL_CHECK_LOGIN{"CheckLogin"};
/// {email, credentials}
inline constexpr EventName<Record> GET_INFOS_FROM_EMAIL_ABO{"GetInfosFromEmailAbo"};
/// {clientid, email}
inline constexpr EventName<Record> SEND_CREDENTIALS_FOR_RADIO{"SendCredentialsForRadio"};

// RuZizis and ambiances

inline constexpr EventName<Shared<Radio>> RUZIZI_SAVE{"RuZiziSave"};
inline constexpr EventName<Shared<Radio>> RUZIZI_DEL{"RuziziDel"};
inline constexpr EventName<Shared<Radio>> RUZIZI_LOADPLAYLIST{"ruziziLoadplaylist"};
/// A list of {pl_id, pl_position}.
inline constexpr EventName<QList<Value>> RUZIZI_REORDER_PLAYLIST{"ruziziReOrderplaylist"};
/// {media, radios, pl_type, pl_rep_path, pl_tagsql, pl_tagsql_name, pl_dt_added}
inline constexpr EventName<Record> RUZIZI_ADD_MP3{"ruziziAddMp3"};
/// {med_id, rad_id, pl_id}
inline constexpr EventName<Record> RUZIZI_DEL_MP3{"ruziziDelMp3"};
inline constexpr EventName<Shared<AmbianceItem>> AMBIANCE_SAVE{"AmbianceSave"};
inline constexpr EventName<Shared<AmbianceItem>> AMBIANCE_DEL{"AmbianceDel"};
inline constexpr EventName<Shared<AmbianceObjectItem>> AMBIANCE_OBJECT_SAVE{"saveAmbianceObject"};
inline constexpr EventName<Shared<AmbianceObjectItem>> AMBIANCE_OBJECT_DEL{"delAmbianceObject"};

// Look-ups in the catalogue

/// The finder's criteria, then {clientid, activity, ccc_id}.
inline constexpr EventName<Record> FIND_MP3{"findMP3"};
inline constexpr EventName<SharedList<CCBlacklistItem>> FIND_MP3_BLACKLIST{"findMP3Blacklist"};
/// {style}. Dispatched on the sub-genre window.
inline constexpr EventName<Record> LIST_GENRES_FOR_STYLE{"listGenresForStyle"};
/// {style}
inline constexpr EventName<Record> LIST_FILTERS_FOR_STYLE{"listFiltersForStyle"};
inline constexpr EventName<Shared<Radio>> GET_INFOS_RADIO{"getinfosRadio"};

// Grids and the volume schedule

inline constexpr EventName<Shared<CCModelGroupeItem>> SAVE_CC_MODEL_GROUP{"saveccmodelgroup"};
inline constexpr EventName<Shared<CCModelGroupeItem>> DEL_CC_MODEL_GROUP{"delccmodelgroup"};
/// {selected, unselected}
inline constexpr EventName<Record> SAVE_CC_MODEL_HOUR{"saveccmodelhour"};
inline constexpr EventName<Shared<CCModelItem>> DEL_CC_MODEL{"delccmodel"};
/// {elements, clientid, modgrp_id}
inline constexpr EventName<Record> ADD_GRID_ELEMENTS{"addGridElements"};
/// {day_source, days_dest, client_id, grp_id, activity}
inline constexpr EventName<Record> DUPLIQUE_GRID{"DupliqueGrid"};
inline constexpr EventName<Shared<CCVolumeItem>> SAVE_CC_VOL_NEW{"SaveCCVolNew"};
inline constexpr EventName<Shared<CCVolumeItem>> DEL_CC_VOL{"DelCCVol"};
inline constexpr EventName<Shared<CCVolGroupeItem>> SAVE_CC_VOL_GROUP{"SaveCCVolGroup"};
inline constexpr EventName<Shared<CCVolGroupeItem>> DEL_CC_VOL_GROUP{"DelCCVolGroup"};
/// {day_source, days_dest, client_id, grp_id}
inline constexpr EventName<Record> DUPLIQUE_VOLUMES{"DupliqueVolumes"};

// Fixed messages, announcements and advertisements

inline constexpr EventName<Shared<CCMsgsPeriodsItem>> SAVE_CC_MSGS_NEW{"SaveCCMSgsNew"};
inline constexpr EventName<Shared<CCMsgsPeriodsItem>> DEL_CC_MSGS{"DelCCMSgs"};
inline constexpr EventName<MsgsGroupSave> SAVE_CC_MSGS_GROUP{"SaveCCMSgsGroup"};
inline constexpr EventName<Shared<CCMsgsGroupeItem>> DEL_CC_MSGS_GROUP{"DelCCMSgsGroup"};
/// {day_source, days_dest, client_id, grp_id}
inline constexpr EventName<Record> DUPLIQUE_MSGS{"DupliqueMsgs"};
/// The description of an uploaded recording.
inline constexpr EventName<Record> CUSTOMER_MESSAGE_ADD{"CustomerMessageAdd"};
/// The description of an uploaded recording.
inline constexpr EventName<Record> CUSTOMER_ANNONCE_ADD{"CustomerAnnonceAdd"};
inline constexpr EventName<Shared<CCMsgItem>> CUSTOMER_MESSAGE_DEL{"DelCCMSgsClient"};
inline constexpr EventName<Shared<CCPubItem>> DELETE_CC_PUBS_CLIENT{"DeleteCCPubsClient"};
inline constexpr EventName<Shared<CCPubItem>> UPDATE_CC_PUBS_NBR{"UpdateCCPubsNbr"};
inline constexpr EventName<Shared<CCPubItem>> LOAD_MEDIAS_FOR_BL{"LoadMediasForBL"};
inline constexpr EventName<Shared<CCPubsPeriodsItem>> PUB_PERIODE_SAVE{"PubPeriodSave"};
inline constexpr EventName<Shared<CCPubsPeriodsItem>> PUB_PERIODE_DELETE{"PubPeriodDelete"};

} // namespace tessarune::Commands
