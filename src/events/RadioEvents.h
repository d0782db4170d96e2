#pragma once

#include "events/EventDispatcher.h"
#include "events/Payloads.h"

/// Every notification of the application. They travel on the core, except for those of the last group.
namespace tessarune::RadioEvents {

// Start, login and account

inline constexpr EventName<> CORE_STARTED{"Core_started"};
/// {clientid}: 0 when no account has that address.
inline constexpr EventName<Value> GET_INFO_FROM_EMAIL_ABO_RESULT{"GetInfoFromEmailAboResult"};
inline constexpr EventName<> CREDENTIALS_FOR_CMDS_SENDED{"CredentialsForCmdsSended"};
inline constexpr EventName<> LOGIN_ERROR{"LoginError"};
inline constexpr EventName<> CONFIG_LOADED{"ConfigLoaded"};
inline constexpr EventName<> LOAD_ALL_PLAYER_CONFIG_RESULT{"LoadAllPlayerConfigResult"};
inline constexpr EventName<SharedList<Radio>> LIST_RUZIZI_RESULT{"ListRuZiziResult"};
inline constexpr EventName<> LIST_AMBIANCES_RESULT{"ListAmbiancesResult"};
inline constexpr EventName<> CC_MODELS_LOADED{"CCModelsLoaded"};
inline constexpr EventName<Shared<CCBlacklistItem>> BLACKLIST_UPDATED{"BlacklistUpdated"};
inline constexpr EventName<Shared<CCFavorisItem>> FAVORIS_UPDATED{"FavorisUpdated"};
/// The caller is the object that asked.
inline constexpr EventName<> ACCOUNT_SAVED{"AccountSaved"};
inline constexpr EventName<> ADMIN_PARAMS_SAVED{"AdminParamsSaved"};
inline constexpr EventName<> ADMIN_PARAMS_LOADED{"AdminParamsLoaded"};
/// {actif}
inline constexpr EventName<Value> TOOL_CHECK_LOGIN_RESULT{"ToolCheckLoginResult"};
inline constexpr EventName<Value> TOOL_ACCOUNT_COPY_RESULT{"ToolAccountCopyResult"};
/// {dirs, details}: the fallback folders, and for each the names of its files.
inline constexpr EventName<Value> CC_SECOURS_LOADED{"CCSecoursloaded"};

// RuZizis and ambiances

inline constexpr EventName<Shared<Radio>> RUZIZI_SAVED{"RuziziSaved"};
inline constexpr EventName<> RUZIZI_DELETED{"RuziziDeleted"};
inline constexpr EventName<Shared<Radio>> RUZIZI_LOADPLAYLIST_RESULT{"RuZiziLoadPlaylistResult"};
/// The request, as it was last sent.
inline constexpr EventName<Record> RUZIZI_ADDED_MEDIA{"RuziziAddedMedia"};
inline constexpr EventName<> RUZIZI_DELETED_MEDIA{"RuziziDeletedMedia"};
inline constexpr EventName<> RUZIZI_COPIED{"RuziziCopied"};
inline constexpr EventName<> RUZIZI_CANCELLED{"RuZiziCancelled"};
inline constexpr EventName<> RUZIZI_REORDERED_PLAYLIST{"RuZiziReorderedPlaylist"};
inline constexpr EventName<Shared<AmbianceItem>> AMBIANCE_SAVED{"AmbianceSaved"};
inline constexpr EventName<> AMBIANCE_DELETED{"AmbianceDeleted"};
inline constexpr EventName<Shared<AmbianceObjectItem>> AMBIANCE_OBJECT_SAVED{"AmbianceObjectSaved"};
inline constexpr EventName<> AMBIANCE_OBJECT_DELETED{"AmbianceObjectDeleted"};

// Look-ups in the catalogue

inline constexpr EventName<SharedList<MediaMP3>> FIND_MP3_RESULT{"findMP3Result"};
inline constexpr EventName<SharedList<MediaMP3>> FIND_MP3_BLACKLIST_RESULT{"findMP3BlackListResult"};
inline constexpr EventName<QList<PickItem>> LIST_GENRES_FOR_STYLE_RESULT{"ListGenresForStyleResult"};
/// {ensemble, sexe, tempo, hit, langue}: the values that the style offers. The caller is the object that asked.
inline constexpr EventName<Value> LIST_FILTERS_FOR_STYLE_RESULT{"ListFiltersForStyleResult"};
/// {radio, count, duration, tendances, langues, tempo, artistes}
inline constexpr EventName<Value> GET_INFOS_RADIO_RESULT{"getInfosradioResult"};

// Grids and the volume schedule

inline constexpr EventName<Shared<CCModelGroupeItem>> CC_MODEL_GROUP_SAVED{"CCModelGroupSaved"};
inline constexpr EventName<Shared<CCModelGroupeItem>> CC_MODEL_GROUP_DELETED{"CCModelGroupDeleted"};
inline constexpr EventName<Shared<CCModelItem>> CC_MODEL_DELETED{"CCModelDeleted"};
inline constexpr EventName<> GRID_ELEMENTS_ADDED{"RadioItemsAdded"};
inline constexpr EventName<> GRID_DUPLIQUED{"gridDupliqued"};
inline constexpr EventName<> SELECTED_MODEL_HOUR{"SelectedModelHour"};
inline constexpr EventName<Shared<CCVolumeItem>> CC_VOL_NEW_SAVED{"CCVolNewSaved"};
inline constexpr EventName<Shared<CCVolumeItem>> CC_VOL_DELETED{"CCVolDeleted"};
inline constexpr EventName<Shared<CCVolGroupeItem>> CC_VOL_GROUP_SAVED{"CCVolGroupSaved"};
inline constexpr EventName<Shared<CCVolGroupeItem>> CC_VOL_GROUP_DELETED{"CCVolGroupDeleted"};
inline constexpr EventName<> VOLS_DUPLIQUED{"volsDupliqued"};

// Fixed messages, announcements and advertisements

inline constexpr EventName<Shared<CCMsgsGroupeItem>> CC_MSGS_GROUP_SAVED{"CCMsgGroupSaved"};
inline constexpr EventName<Shared<CCMsgsGroupeItem>> CC_MSGS_GROUP_DELETED{"CCMsgGroupDeleted"};
inline constexpr EventName<Shared<CCMsgsPeriodsItem>> CC_MSGS_NEW_SAVED{"CCMsgSaved"};
inline constexpr EventName<Shared<CCMsgsPeriodsItem>> CC_MSGS_DELETED{"CCMsgsdeleted"};
inline constexpr EventName<> MSGS_DUPLIQUED{"msgsDupliqued"};
inline constexpr EventName<> CUSTOMER_MESSAGE_ADD_RESULT{"CustomerMsgAddResult"};
inline constexpr EventName<> CUSTOMER_ANNONCE_ADD_RESULT{"CustomerAnnonceAddResult"};
inline constexpr EventName<Shared<CCMsgItem>> CC_MESSAGE_CLIENT_DELETED{"CCMsessageClientdeleted"};
inline constexpr EventName<Shared<CCPubItem>> CC_PUB_CLIENT_DELETED{"CCPubClientDeleted"};
inline constexpr EventName<> CC_PUBS_NBR_UPDATED{"CCPubsNbrUpdated"};
inline constexpr EventName<Shared<CCPubsPeriodsItem>> CC_PUB_PERIOD_SAVED{"CCPubPeriodSaved"};
inline constexpr EventName<Shared<CCPubsPeriodsItem>> CC_PUB_PERIOD_DELETED{"CCPubPeriodDeleted"};
/// The caller is the object that asked.
inline constexpr EventName<SharedList<MediaMP3>> MEDIAS_FOR_BL_LOADED{"MediasForBLLoaded"};

// Time and playlists

inline constexpr EventName<QTime> TIMER_SECOND{"TimerSecond"};
inline constexpr EventName<> IS_SHOP_OPEN_CHANGED{"isShopOpenChanged"};
inline constexpr EventName<> IS_INACTIVE_ON{"isInactiveOn"};
inline constexpr EventName<> IS_INACTIVE_OFF{"isInactiveOFF"};
inline constexpr EventName<> LIST_SUGESTION_FOR_NOW_UPDATED{"ListSuggestionforNowUpdated"};
/// The core's `playlistActual` is ready to be played.
inline constexpr EventName<> GET_PLAYLIST_RESULT{"getPlaylistResult"};
/// A playlist has come from the service, for this hour or for the next.
inline constexpr EventName<Shared<ServerPlaylistItem>> GET_PLAYLIST_PENDING_RESULT{"getPlaylistPendingResult"};
inline constexpr EventName<Shared<ServerPlaylistItem>> PLAYLIST_STARTED{"PlayListStarted"};

// The player

inline constexpr EventName<QueueItem> PLAYER_LOAD_SOUND{"PlayerLoadSound"};
inline constexpr EventName<LoadProgressNotice> PLAYER_LOAD_PROGRESS{"PlayerLoadProgress"};
inline constexpr EventName<Id3Notice> PLAYER_ID3{"PlayerID3"};
/// In milliseconds.
inline constexpr EventName<double> PLAYER_POSITION{"PlayerPosition"};
inline constexpr EventName<QueueItem> PLAYER_MP3_FADEOUT{"PlayerMp3FadeOut"};
inline constexpr EventName<> PLAYER_SOUND_COMPLETE{"PlayerSoundComplete"};
inline constexpr EventName<> PLAYER_PLAY{"PlayerPlay"};
inline constexpr EventName<> PLAYER_PAUSE{"PlayerPause"};
inline constexpr EventName<> PLAYER_STOP{"PlayerStop"};
inline constexpr EventName<> PLAYER_MUTE{"PlayerMute"};
inline constexpr EventName<> PLAYER_VOLUME_CHANGED{"PlayerVolumeChanged"};
inline constexpr EventName<> PLAYER_SECOURS_MODE_CHANGE{"PlayerSecoursModeChange"};
inline constexpr EventName<> PLAYER_VIEW_MODE_CHANGED{"PlayerModeChanged"};

// Screens

inline constexpr EventName<> VIEW_HOME{"ViewHome"};
inline constexpr EventName<> VIEW_PLAYER{"ViewPlayer"};
inline constexpr EventName<Shared<Radio>> VIEW_EDIT_RUZIZI{"ViewEditRuZizi"};
inline constexpr EventName<Shared<AmbianceItem>> VIEW_EDIT_AMBIANCE{"ViewEditAmbiance"};
inline constexpr EventName<Shared<CCModelGroupeItem>> VIEW_EDIT_GRID{"ViewEditGrid"};
/// Null leaves the choice of the group to the editor.
inline constexpr EventName<Shared<CCVolGroupeItem>> VIEW_EDIT_VOLUMES{"ViewEditVolumes"};
/// The page to open: 1 announcements, 2 fixed messages.
inline constexpr EventName<int> VIEW_EDIT_COMMUNICATIONS{"ViewEditCommunications"};
inline constexpr EventName<> VIEW_EDIT_CALENDAR{"ViewEditCalendar"};
inline constexpr EventName<Value> VIEW_FIND_MP3{"ViewFindMP3"};
/// The text of the home screen's search field.
inline constexpr EventName<QString> FIND_PLAYABLE_ITEM{"FindPlaybleItem"};
/// The caller is the decade filter that was tapped.
inline constexpr EventName<> FILTER_YEAR_SELECTED{"FilterYearSelected"};
/// The caller is the decade filter's owner.
inline constexpr EventName<> FILTER_YEAR_CHANGED{"FilterYearChanged"};
inline constexpr EventName<> PERSO_LOGO_CHANGED{"PersoLogoChanged"};
inline constexpr EventName<> DO_UPDATE{"DoUpdate"};
inline constexpr EventName<> LANGUE_CHANGED{"langueChanged"};

// Dispatched on their sender, not on the core

/// On the grid editor's add panel.
inline constexpr EventName<Shared<CCModelItem>> GRID_ADD_ELEMENT{"gridAddElement"};
/// On the remote control, which is also the caller: the command received.
inline constexpr EventName<Value> MQTT_MSG_IN{"MqttMsgIn"};
/// On the picture cache.
inline constexpr EventName<> SYNCHRO_MEDIAS_COMPLETE{"SynchroMediasComplete"};

} // namespace tessarune::RadioEvents
