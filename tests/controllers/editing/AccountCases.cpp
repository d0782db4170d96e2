/*
 * Describes the account, tool and search commands as table rows. Each row names a command and a
 * service method, and has a function that prepares the state, sends the command and returns the
 * arguments the service must receive; the expected changes and events follow. Arguments written
 * out by hand also check what the core adds itself, such as the client id or the activity. The
 * last two lists are left off where nothing is to change or be announced.
 */
#include "controllers/editing/CommandCases.h"

#include "controllers/Controller.h"
#include "controllers/editing/NewRecords.h"
#include "events/Commands.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"

namespace tessarune::test {

// The static local keeps one address over all calls, so the window given to a command can be
// recognised later as the one that asked. Only its identity matters.
const QObject* askingWindow() {
    static const QObject window;
    return &window;
}

// clang-format off
QList<CommandCase> accountCases() {
    using namespace Commands;
    const QStringList loaded{"ListRuZiziResult", "ListAmbiancesResult", "CCModelsLoaded", "LoadAllPlayerConfigResult"};
    return {
        {LOAD_CC_CONFIG.text, "loadCCConfig", [](Shop& shop, RadioCore& core) -> ValueList {
            // The hours are altered in the service first, so the log-in brings back a different
            // account. With unchanged data there would be no "~account 101".
            shop.service.setAccount({{"CCC_BASIC_HORAIRES", "09:00,19:00"}});
            core.tryLogin("demo", "demo");
            return {Record{{"login", "demo"}, {"pass", "demo"}, {"version", "1.0.0"}, {"sv", "154"},
                           {"runtime_version", "6.4"}, {"player_langue", "en"}, {"os", "Linux 6.1"}, {"prg_id", ""}}};
        }, {"~account 101"}, QStringList{"ConfigLoaded"} + loaded},

        {LOAD_ALL_PLAYER_CONFIG.text, "loadAllPlayerConfig", [](Shop& shop, RadioCore& core) -> ValueList {
            // The point is removed in the service only; the core keeps it until the reload, which
            // then shows the removal.
            shop.service.edit([](demo::Database& db) { db.volumePoints.remove(11001); });
            core.loadAllPlayerConfig();
            return {Record{{"clientid", CLIENT}, {"activity", "deco"}, {"ccc_id", 101}}};
        }, {"-point 11001"}, loaded},

        {CHECK_GATEWAY.text, "checkGateway", [](Shop& shop, RadioCore&) -> ValueList {
            // Sent through the player's dispatcher, not the core's, and without arguments. Neither
            // a change nor an event is expected.
            shop.player().dispatch(CHECK_GATEWAY);
            return {};
        }},

        {GET_PLAYLIST.text, "getPlaylist", [](Shop&, RadioCore& core) -> ValueList {
            const Record request{{"date", "2026-03-02"}, {"hour", 11}, {"is_current_hour", 0}, {"activity", "deco"},
                                 {"exclusion_med_ids", ValueList()}, {"ccc_id", 101}};
            core.dispatch(GET_PLAYLIST, request);
            return {request};
        }, {}, {"getPlaylistPendingResult"}},

        {SAVE_CC_CONFIG_LAST_PLAYED.text, "saveCCConfigLastPlayed", [](Shop&, RadioCore& core) -> ValueList {
            // The form is copied before the call and its two fields set by hand. It shows that the
            // whole account is sent and that MODE_PLAY_GENRE is written as BASIC_GENRE.
            Record form = core.account().object();
            form.set("last_played_id", 203);
            form.set("last_played_type", "BASIC_GENRE");
            core.saveLastPlayed(203, RadioCore::MODE_PLAY_GENRE);
            return {form};
        }},

        {UPDATE_CC_CONFIG_VOLS.text, "updateCCConfigVols", [](Shop& shop, RadioCore& core) -> ValueList {
            // Three different values reveal any two volumes being swapped, and as quarters they
            // are exact in binary, so comparing them for equality works.
            shop.player().setVolMp3s(0.25);
            shop.player().setVolPubs(0.5);
            shop.player().setVolMessages(0.75);
            core.saveConfigVolumes();
            return {Record{{"client_id", CLIENT}, {"vol_mp3", 0.25}, {"vol_pub", 0.5}, {"vol_msg", 0.75}}};
        }},

        {PUB_INCREMENT_COUNTER.text, "incrementCCPubCounter", [](Shop&, RadioCore& core) -> ValueList {
            const auto media = std::make_shared<MediaMP3>(Record{{"MED_ID", 541}});
            // The queue item goes out as a record: TYPE_PUB becomes "pub", and the artist is kept
            // as an empty value instead of being dropped.
            core.trackPlay({"Sale", "http://m/sale.mp3", 20, QueueItem::TYPE_PUB, {}, media, true, 16001});
            return {Record{{"label", "Sale"}, {"source", "http://m/sale.mp3"}, {"duration", 20}, {"type", "pub"},
                           {"artist", {}}, {"media", media->object()}, {"CCP_MANDATORY", true}, {"CCP_ID", 16001}}};
        }},

        {LOG_MQTT.text, "logMQTT", [](Shop&, RadioCore& core) -> ValueList {
            core.logMQTT("source err", "source");
            return {Record{{"msg", "source err"}, {"login", "demo"}, {"type", "source"}}};
        }},

        {SAVE_CC_CONFIG_ACCOUNT.text, "saveCCConfigAccount", [](Shop&, RadioCore& core) -> ValueList {
            core.saveAccount(askingWindow());
            return {core.account().object()};
        }, {}, {"AccountSaved for its caller"}},

        {ADMIN_PARAMS_SAVE.text, "adminParamsSave", [](Shop&, RadioCore& core) -> ValueList {
            // The rights travel as one string of digits. Switching this one off shows as the 0 in
            // second place, with the others still at 1.
            core.adminParams->set(AdminParamsItem::upload_mp3_en, false);
            core.adminParamsSave();
            return {Record{{"padpass", "1234"}, {"admin_params", "1011111111111111"}, {"client_id", CLIENT}}};
        }, {}, {"AdminParamsSaved"}},

        {UPDATE_BLACKLIST.text, "updateBlacklist", [](Shop&, RadioCore& core) -> ValueList {
            // The setter itself sends the command. A new entry goes out with id 0, which is also
            // the number in the expected event.
            core.account().setBlacklistFor(551, true);
            return {Record{{"id", 0}, {"clientid", CLIENT}, {"med_id", 551}}};
        }, {}, {"BlacklistUpdated 0"}},

        {UPDATE_FAVORIS.text, "updateFavoris", [](Shop&, RadioCore& core) -> ValueList {
            // Only the ambiance's id is filled; the radio's and the grid's go as 0, and the type
            // tells which of them counts.
            core.account().setFavorisFor(true, 5002, 0, 0, CCFavorisItem::TYPE_AMBIANCE);
            return {Record{{"id", 0}, {"clientid", CLIENT}, {"amb_id", 5002}, {"rad_id", 0}, {"modgrp_id", 0},
                           {"type", "ambiance"}}};
        }, {}, {"FavorisUpdated 0"}},

        {TOOL_ACCOUNT_COPY.text, "toolAccountCopy", [](Shop&, RadioCore& core) -> ValueList {
            const Record request{{"clientId_source", CLIENT}, {"ccc_id_source", 101},
                                 {"ar_client_logins", ValueList{"vide"}}, {"ambiances", "1"}, {"messages_fixes", "0"},
                                 {"annonces", "0"}, {"blacklist", "1"}, {"volumes", "0"}};
            core.toolAccountCopy(request);
            return {request};
        }, {}, {"ToolAccountCopyResult"}},

        {TOOL_CHECK_LOGIN.text, "toolCheckLogin", [](Shop&, RadioCore& core) -> ValueList {
            core.toolCheckLogin("sevilla", "secret");
            return {Record{{"login", "sevilla"}, {"pass", "secret"}}};
        }, {}, {"ToolCheckLoginResult"}},

        {GET_INFOS_FROM_EMAIL_ABO.text, "getInfoFromEmailAbo", [](Shop&, RadioCore& core) -> ValueList {
            // Only the address is passed in; the core adds the login and password as a nested
            // record.
            core.getInfoEmailAbo("a@b.fr");
            return {Record{{"email", "a@b.fr"}, {"credentials", Record{{"login", "demo"}, {"pass", "demo"}}}}};
        }, {}, {"GetInfoFromEmailAboResult"}},

        {SEND_CREDENTIALS_FOR_RADIO.text, "sendCredentialsForRadio", [](Shop&, RadioCore& core) -> ValueList {
            const Record request{{"clientid", CLIENT}, {"email", demo::DemoShop::EMAIL}};
            core.sendCredentialForRadio(request);
            return {request};
        }, {}, {"CredentialsForCmdsSended"}},

        {GET_INFOS_RADIO.text, "getInfosRadio", [](Shop&, RadioCore& core) -> ValueList {
            const auto radio = core.listRadiosGenre.findById(203);
            core.getInfoRadio(radio);
            return {radio->object(), Record{{"activity", "deco"}}};
        }, {}, {"getInfosradioResult"}},

        {FIND_MP3.text, "findMP3", [](Shop&, RadioCore& core) -> ValueList {
            // clientid is given as 1 but expected as CLIENT, so the core puts in its own. It also
            // adds activity and ccc_id.
            core.findMP3({{"find", "été"}, {"clientid", 1}, {"tempo", ValueList{"uptempo"}}, {"sensible_en", true}});
            return {Record{{"find", "été"}, {"clientid", CLIENT}, {"tempo", ValueList{"uptempo"}},
                           {"sensible_en", true}, {"activity", "deco"}, {"ccc_id", 101}}};
        }, {}, {"findMP3Result"}},

        {FIND_MP3_BLACKLIST.text, "findMP3Blacklist", [](Shop&, RadioCore& core) -> ValueList {
            core.findMP3Blacklist();
            ValueList entries;
            for (const auto& entry : core.account().blacklistList)
                entries.append(Record{{"id", entry->id}, {"clientid", CLIENT}, {"med_id", entry->med_id}});
            // The service takes the whole list as one argument. The constructor with count and
            // value wraps it in a list of one; returned bare, each entry would count as an
            // argument.
            return ValueList(1, entries);
        }, {}, {"findMP3BlackListResult"}},

        {LIST_FILTERS_FOR_STYLE.text, "listFiltersForStyle", [](Shop&, RadioCore& core) -> ValueList {
            // A whole line is passed in, but only its style may reach the service.
            core.listFiltersForStyle(*newLine(5001), askingWindow());
            return {Record{{"style", "blues"}}};
        }, {}, {"ListFiltersForStyleResult for its caller"}},

        {LIST_GENRES_FOR_STYLE.text, "listGenresForStyle", [](Shop& shop, RadioCore&) -> ValueList {
            // This dispatcher plays the part of a window, so the command must be registered for it
            // before it is dispatched. It is unregistered before returning, because the dispatcher
            // is a local and ends with the function.
            EventDispatcher window;
            shop.engine().controller().registerCommand(window, LIST_GENRES_FOR_STYLE);
            window.dispatch(LIST_GENRES_FOR_STYLE, {{"style", "pop"}});
            shop.engine().controller().unregisterCommand(window, LIST_GENRES_FOR_STYLE);
            return {Record{{"style", "pop"}}};
        }, {}, {"ListGenresForStyleResult"}},
    };
}
// clang-format on

} // namespace tessarune::test
