/*
 * Ties the names of commands to the action classes that carry them out, all within one method.
 * Each line passes the class as a template argument and the command as an ordinary one, so the
 * class is fixed when the code is built. No command and no class occurs twice here, which lets a
 * maintainer follow a command from its constant to a single class. The lines pass nothing to one
 * another, and the blank lines between them only group them by subject.
 */
#include "controllers/Controller.h"

#include "controllers/actions/AGetPlaylist.h"
#include "controllers/actions/ALoadAllPlayerConfig.h"
#include "controllers/actions/ALoadCCConfig.h"
#include "controllers/actions/CatalogueActions.h"
#include "controllers/actions/PlaybackActions.h"
#include "controllers/actions/ambiance/AmbianceActions.h"
#include "controllers/actions/customers/RecordingActions.h"
#include "controllers/actions/find/FindActions.h"
#include "controllers/actions/grid/GridActions.h"
#include "controllers/actions/login/LostCredentialsActions.h"
#include "controllers/actions/msgfix/MessageActions.h"
#include "controllers/actions/params/AccountActions.h"
#include "controllers/actions/pubs/PubActions.h"
#include "controllers/actions/ruzizi/RuziziActions.h"
#include "controllers/actions/volumes/VolumeActions.h"
#include "events/Commands.h"

namespace tessarune {

// The using-directive stays inside the body, so the bare command names do not leak into the rest
// of the namespace. A class named here must be complete or at least declared by one of the
// includes above.
void Controller::addRoutes() {
    using namespace Commands;

    route<ALoadCCConfig>(LOAD_CC_CONFIG);
    // The account and the player configuration have a command each. `RadioCore::cconfig` can
    // therefore be set while `cc_vols` is still null.
    route<ALoadAllPlayerConfig>(LOAD_ALL_PLAYER_CONFIG);
    route<AGetInfoFromEmailAbo>(GET_INFOS_FROM_EMAIL_ABO);
    route<ASendCredentialsForRadio>(SEND_CREDENTIALS_FOR_RADIO);

    route<AGetPlaylist>(GET_PLAYLIST);
    route<ACheckGateway>(CHECK_GATEWAY);
    route<ASaveCCConfigLastPlayed>(SAVE_CC_CONFIG_LAST_PLAYED);
    route<AUpdateCCConfigVols>(UPDATE_CC_CONFIG_VOLS);
    route<AIncrementCCPubCounter>(PUB_INCREMENT_COUNTER);
    route<ALogMQTT>(LOG_MQTT);

    route<AGetInfosRadio>(GET_INFOS_RADIO);
    route<AUpdateFavoris>(UPDATE_FAVORIS);
    route<AUpdateBlacklist>(UPDATE_BLACKLIST);

    route<ASaveCCConfigAccount>(SAVE_CC_CONFIG_ACCOUNT);
    route<AAdminParamsSave>(ADMIN_PARAMS_SAVE);
    route<AToolAccountCopy>(TOOL_ACCOUNT_COPY);
    route<AToolCheckLogin>(TOOL_CHECK_LOGIN);

    route<ASaveCCModelGroup>(SAVE_CC_MODEL_GROUP);
    route<ADelCCModelGroup>(DEL_CC_MODEL_GROUP);
    route<AAddGridElements>(ADD_GRID_ELEMENTS);
    route<ADelCCModel>(DEL_CC_MODEL);
    route<ASaveCCModelHour>(SAVE_CC_MODEL_HOUR);
    route<ADupliqueGrid>(DUPLIQUE_GRID);

    // Volumes and fixed messages share one pattern of five commands: save and delete a group, save
    // and delete an entry, duplicate. A change to one set is worth comparing with the other.
    route<ASaveCCVolGroup>(SAVE_CC_VOL_GROUP);
    route<ADelCCVolsGroup>(DEL_CC_VOL_GROUP);
    route<ASaveCCVolsNew>(SAVE_CC_VOL_NEW);
    route<ADelCCVol>(DEL_CC_VOL);
    route<ADupliqueVolume>(DUPLIQUE_VOLUMES);

    route<ASaveCCMsgsGroup>(SAVE_CC_MSGS_GROUP);
    route<ADelCCMsgsGroup>(DEL_CC_MSGS_GROUP);
    route<ASaveCCMsgsNew>(SAVE_CC_MSGS_NEW);
    route<ADelCCMsgs>(DEL_CC_MSGS);
    route<ADupliqueMsg>(DUPLIQUE_MSGS);

    route<ACustomerMsgAdd>(CUSTOMER_MESSAGE_ADD);
    route<ACustomerAnnonceAdd>(CUSTOMER_ANNONCE_ADD);
    route<ACustomerMessageDel>(CUSTOMER_MESSAGE_DEL);
    // Here the command speaks of pubs and the class of an annonce, so a search for one word misses
    // the other.
    route<ACustomerAnnonceDel>(DELETE_CC_PUBS_CLIENT);

    route<AUpdateCCPubsNbr>(UPDATE_CC_PUBS_NBR);
    route<ALoadMediasForBL>(LOAD_MEDIAS_FOR_BL);
    route<APubPeriodSave>(PUB_PERIODE_SAVE);
    route<ADeletePubPeriod>(PUB_PERIODE_DELETE);

    route<ARuZiziSave>(RUZIZI_SAVE);
    route<ARuZiziDel>(RUZIZI_DEL);
    route<ARuZizisLoadPlaylist>(RUZIZI_LOADPLAYLIST);
    route<ARuZiziAddMedia>(RUZIZI_ADD_MP3);
    route<ARuZiziDelMedia>(RUZIZI_DEL_MP3);
    route<ARuZizisReorderPlaylist>(RUZIZI_REORDER_PLAYLIST);

    route<AAmbianceSave>(AMBIANCE_SAVE);
    route<AAmbianceDel>(AMBIANCE_DEL);
    route<AAmbianceObjectSave>(AMBIANCE_OBJECT_SAVE);
    route<AAmbianceObjectDel>(AMBIANCE_OBJECT_DEL);

    route<AFindMP3>(FIND_MP3);
    route<AFindMP3Blacklist>(FIND_MP3_BLACKLIST);
    route<AListFiltersForStyle>(LIST_FILTERS_FOR_STYLE);
    route<AListGenresForStyle>(LIST_GENRES_FOR_STYLE);
}

} // namespace tessarune
