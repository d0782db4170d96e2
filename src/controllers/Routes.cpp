#include "controllers/Controller.h"

#include "controllers/actions/AGetPlaylist.h"
#include "controllers/actions/ALoadAllPlayerConfig.h"
#include "controllers/actions/ALoadCCConfig.h"
#include "controllers/actions/CatalogueActions.h"
#include "controllers/actions/PlaybackActions.h"
#include "controllers/actions/login/LostCredentialsActions.h"
#include "controllers/actions/params/AccountActions.h"
#include "events/Commands.h"

namespace tessarune {

void Controller::addRoutes() {
    using namespace Commands;

    route<ALoadCCConfig>(LOAD_CC_CONFIG);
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
}

} // namespace tessarune
