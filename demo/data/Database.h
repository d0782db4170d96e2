#pragma once

#include "demo/data/Table.h"

namespace tessarune::demo {

/// The group of volume points, and of message slots, that every account has. It is no row of any table.
inline constexpr int DEFAULT_GROUP = 1;

/// All that the service remembers. Cheap to copy. Each table counts its ids from a number of its own, so that an id
/// sent in the wrong place finds nothing. Days count from 1 = Sunday, but those of volume points from 1 = Monday.
struct Database {
    /// An empty `CCC_PLAYER_LANGUE` follows the player that logs in. `manages` is the manager's list, logins joined by
    /// ";".
    Table accounts{"CCC_", 101,
                   "CLIENTID=0 LOGIN PASS actif=1 email name ACTIVITY=deco PLAYER_LANGUE BASIC_HORAIRES=00:00,00:00 "
                   "TOP=0 TOPS=000000011111111111111000 TOP_FOLDER VOL_MP3=0.8 VOL_PUB=0.9 VOL_MSG=1 "
                   "LAST_PLAYED_ID=0 LAST_PLAYED_TYPE ADMIN_PARAMS=1111111111111111 ADMIN_PADPASS ADMIN_EN=0 "
                   "SECOURS SECOURS_RESTRICTION LOGO BACKGROUND MODEL ADD_RADIO=0 AUTO_CRENEAU=0 NBR_CRENEAU=0 "
                   "COMPRESSOR_EN=0 IHM_GRILLE_EN=1 BASIC_STYLES SUGEST_ZONE SENSIBLE_EN=1 ACCOUNT_COPY_EN=0 "
                   "DEBUG_LOCAL_EN=0 DEBUG_EN=0 ASK_UPDATE=0 QRCODE_EN=0 MQTT_EN=0 MQTT_GRP MQTT_GRP2 "
                   "mqtt_login mqtt_pass mqtt_k1 cli_niv_acces manages"};
    Table favourites{"CCF_", 2001, "CLIENTID=0 AMB_ID=0 RAD_ID=0 MODGRP_ID=0 TYPE"};
    Table blacklist{"CCB_", 3001, "CLIENTID=0 MED_ID=0"};

    /// Suggestions and genre radios, which play the tracks of their `RAD_STYLES`, and the shops' RuZizis.
    Table radios{"RAD_", 301,
                 "CLIENTID=0 NAME TYPE=radio_client POSITION=0 TOPLIST_EN=0 COMMUNE=0 ACTIVITY RECOMMANDE INFO START=0 "
                 "END=0 PICNUM=1 PLAYMODE SHAREMODE DT_CREATED=0000-00-00 STYLES"};
    Table radioOverrides{"RADE_", 1, "RAD_ID=0 ACTIVITY NAME INFO PIC_MINI PIC_BIG"};
    Table ruziziTracks{"PL_", 4001,
                       "RAD_ID=0 MED_ID=0 TYPE=sql REP_PATH TAGSQL TAGSQL_NAME POSITION=0 DT_ADDED=0000-00-00"};

    Table ambiances{"AMB_", 5001,
                    "CCC_ID=0 LABEL INFO F_AN1=0 F_AN2=0 F_YEARS F_LANGUE F_GENRE F_TEMPO F_ENSEMBLE F_SEXE F_AUXTAG "
                    "PICNUM=1 FROM_MED_ID=0"};
    Table ambianceLines{
        "AMOB_", 6001,
        "AMB_ID=0 LABEL PERCENT=50 TYPE=SQL_STYLE STYLE F_AN1=0 F_AN2=0 F_YEARS F_LANGUE F_GENRE F_TEMPO "
        "F_ENSEMBLE F_SEXE F_AUXTAG F_ENABLED=1"};

    Table grids{"MODGRP_", 8001, "CLIENTID=0 LABEL=defaut D1=0000-00-00 D2=0000-00-00 PICNUM=1"};
    /// `CCM_D1` to `CCM_D7` are masks of 24 hours.
    Table gridElements{"CCM_", 9001,
                       QString("MODGRP_ID=0 CCR_ID=0 RAD_ID=0 AMB_ID=0 DD=0000-00-00 DF=0000-00-00 "
                               "D1=%1 D2=%1 D3=%1 D4=%1 D5=%1 D6=%1 D7=%1")
                           .arg(QString(24, '0'))};

    Table volumeGroups{"VOLGRP_", 10001, "CLIENTID=0 LABEL D1=0000-00-00 D2=0000-00-00"};
    Table volumePoints{"CCV_", 11001, "CLIENTID=0 VOLGRP_ID=1 DAY=0 TIME=0 VOLUME=1"};

    /// Every media but the music, which is in the `Catalogue`.
    Table recordings{"MED_", 12001,
                     "CLIENTID=0 BASEDIR NAME IS_DIR=0 LABEL TYPE HABILLAGE DURATION=0 D1=0000-00-00 D2=0000-00-00 MD5 "
                     "SIZE=0 TITLE ARTIST ALBUM YEAR=0 TEMPO ENSEMBLE SEXE LANGUE GENRE STYLE AUXTAG"};
    Table messages{"CCMG_", 13001, "CLIENTID=0 MED_ID=0 ENABLED=1 POS=0"};
    Table messageGroups{"MSGGRP_", 14001, "CLIENTID=0 LABEL D1=0000-00-00 D2=0000-00-00"};
    /// `CCMGD_HOUR` is in seconds since midnight.
    Table messageSlots{"CCMGD_", 15001, "CCMG_ID=0 MSGGRP_ID=1 DAY=0 HOUR=0 ENABLED=1"};

    /// Announcement, jingle and advertisement slots. `CCP_COUNTER` counts the plays that players report.
    Table pubs{
        "CCP_", 16001,
        "CLIENTID=0 MED_ID=0 NBR=0 MANDATORY=0 ENABLED=1 TYPE=mp3 TYPE_CRENEAU REP_PATH LABEL TAGSQL TAGSQL_NAME "
        "COUNTER=0"};
    Table pubPeriods{"CCPD_", 17001, "CCP_ID=0 LABEL DAY=0 H1=0 H2=0 D1=0000-00-00 D2=0000-00-00"};

    /// The e-mails with lost credentials that a real service would have sent.
    Table sentMails{"MAIL_", 1, "CLIENTID=0 EMAIL"};
    /// The lines that players have logged remotely.
    Table remoteLog{"LOG_", 1, "LOGIN TYPE MSG"};

    QList<Table*> tables() {
        return {&accounts,      &favourites,   &blacklist,    &radios,       &radioOverrides, &ruziziTracks, &ambiances,
                &ambianceLines, &grids,        &gridElements, &volumeGroups, &volumePoints,   &recordings,   &messages,
                &messageGroups, &messageSlots, &pubs,         &pubPeriods,   &sentMails,      &remoteLog};
    }
};

} // namespace tessarune::demo
