#pragma once

#include "controllers/PendingCommands.h"
#include "controllers/core/PickLists.h"
#include "events/EventDispatcher.h"
#include "helpers/ObservableFlag.h"
#include "helpers/ObservableList.h"
#include "platform/Living.h"
#include "platform/Value.h"

#include <array>
#include <optional>

namespace tessarune {

class AdminParamsItem;
struct ActivityItem;
struct AmbianceItem;
struct CCConfig;
struct CCModelGroupeItem;
struct CCModels;
struct CCMsgs;
struct CCPubs;
struct CCVols;
struct Collaborators;
struct QueueItem;
struct Radio;
struct ServerPlaylistItem;

/// The centre of the player: the bus on which commands and notifications travel, the state that everyone shares, and
/// the front door through which screens and the remote control ask for anything. The work is done by the
/// collaborators in `core/`.
class RadioCore : public QObject, public EventDispatcher, public Living<RadioCore> {
    Q_OBJECT

public:
    static constexpr char AMFPHP_SERVICE[] = "sorvanev2";

    static constexpr char MODE_PLAY_SUGGESTION[] = "BASIC_SUGGESTION";
    static constexpr char MODE_PLAY_GENRE[] = "BASIC_GENRE";
    static constexpr char MODE_PLAY_RUZIZI[] = "BASIC_RUZIZI";
    static constexpr char MODE_PLAY_AMBIANCE[] = "BASIC_AMBIANCE";
    static constexpr char MODE_PLAY_GRID_MODEL[] = "GRID_MODEL";

    /// Pictures are numbered from 1.
    static constexpr int MAX_PIC_RUZIZI = 75, MAX_PIC_AMBIANCE = 75, MAX_PIC_GRID = 75;
    /// The colours that the programme calendar gives its rows in turn.
    static constexpr std::array<quint32, 5> ar_altern5Colors{0x922F77, 0x85922F, 0x92472F, 0x6D9256, 0x5B2F92};

    explicit RadioCore(QString urlWeb);
    /// The collaborators need the core, so they are built after it; no operation may be called before this one.
    void delegateTo(Collaborators& collaborators) { work_ = &collaborators; }

    /// Called once, when the application is complete. Before it no command is heard and the clock is not followed.
    void startCore();

    // Commands

    /// Whether a command sent on behalf of `caller` still waits for the service.
    bool isPending(const QObject* caller) const { return pendingCommands.contains({}, caller); }
    /// The same for one command; without a caller, whoever sent it.
    template <class Payload>
    bool isPending(EventName<Payload> command, const QObject* caller = nullptr) const {
        return pendingCommands.contains(command.text, caller);
    }

    // Login

    /// {login, pass} of the last login request, if the device has made one.
    std::optional<Record> getLocalCredentials();
    void saveLocalCredentials(const QString& login, const QString& pass);
    /// Ends in CONFIG_LOADED or LOGIN_ERROR when the service answers.
    void tryLogin(const QString& login, const QString& pass);
    void loadAllPlayerConfig();
    /// Sends a line to the service's log; nothing before a login.
    void logMQTT(const QString& message, const QString& type);
    /// `cconfig`, for what only makes sense after a login. Throws before the first.
    CCConfig& account() const;

    // Language

    /// Makes `locale` the interface's language and stores the choice.
    void setLangue(const QString& locale);
    /// Takes up the stored language, English when there is none.
    void restoreLangue();
    /// Relabels the day lists and announces LANGUE_CHANGED.
    void updateLocale();
    /// 1 = Sunday to 7 = Saturday; "?" for any other number.
    static QString getHumanDay(int day);

    // The hour's playlist

    /// Has the playlist of the current hour played: reuses it, promotes the pre-fetched one or asks the service.
    void getPlaylist(const CCModelGroupeItem* forcedGrid = nullptr, int ruziziPage = 0, int forcedRadioId = 0,
                     const QString& forcedRadioKind = "suggestion");
    /// Queues `playlistActual` behind whatever the normal queue holds.
    void startPlaylist();
    void clearPlaylists();
    /// Takes this minute's volume from the schedule, and has the player apply it.
    void updateMasterVolume();
    SharedList<Radio> getListSuggestionForNow() const;
    /// Counts one play of a mandatory advertisement.
    void trackPlay(const QueueItem& item);

    void airLogMedias(const QList<int>& ids);
    QList<int> airGetLogMedias(int count);
    void airClearLogMedias(int keep);

    // Time of day, counted in seconds since midnight

    /// Also brings `shopIsOpen` up to date. In fallback mode, and before a login, the shop is open at any hour.
    bool isTimeInOpenHour();
    bool shopIsOpen() const { return shopIsOpen_; }
    /// Announces IS_SHOP_OPEN_CHANGED when that is news.
    void setShopIsOpen(bool open);
    double getMasterVolumeForTime(int time) const;
    SharedList<QueueItem> getMessageForHour(int time) const;

    // Standby

    /// Restarts the countdown and leaves standby without a word.
    void startInactiveMode();
    /// Restarts the countdown and leaves standby with IS_INACTIVE_OFF.
    void resetInactivityTimer();
    void setInactiveDelay(int seconds);

    // Play modes. With `start` false the track that plays is left alone.

    void playSuggestion(const Radio& radio, bool start = true);
    void playGenre(const Radio& radio, bool start = true);
    void playRuZizi(const Radio& ruzizi, bool start = true);
    void playAmbiance(const AmbianceItem& ambiance, bool start = true);
    void playGrid(const CCModelGroupeItem& grid, bool start = true);
    void playSuggestionId(int id);
    void playGenreId(int id);
    void playRuziziId(int id);
    void playAmbianceId(int id);
    /// A grid chosen by its id counts as undated.
    void playGridId(int id);
    /// Plays {src, label, duration, type, artist} at once, provided that `src` lies in the service's media domain.
    void playMedia(const Record& media);
    /// Drops the playlists and asks again; `skip` also ends the track that plays.
    void restartCurrentPlaylist(bool skip, int forcedRadioId = 0, const CCModelGroupeItem* forcedGrid = nullptr);
    /// Drops the playlists and ends the track. In opening hours the loop then asks for a new playlist.
    void stopAll();
    void saveLastPlayed(int id, const QString& mode);
    bool checkIfGridDateNow() const;
    /// The label of a grid that plays the source; empty when none does.
    QString isAmbianceInGrid(const AmbianceItem& ambiance) const;
    QString isRadioInGrid(const Radio& radio) const;
    /// Has the home screen narrow its tiles to `text`.
    void findPlaybleItem(const QString& text);

    // Fallback music

    void setSecoursMode(bool on);
    /// Queues a newly shuffled rotation.
    void secoursModeReload();

    // Shop activities

    /// Those that a shop may choose.
    static QList<ActivityItem> ac_activity();
    static quint32 getActivityBgColor(const QString& activity);
    static quint32 getActivityTextColor(const QString& activity);
    static double getActivityAlpha(const QString& activity);

    // Shared state

    /// Base address of the web server, ending with "/".
    const QString URL_WEB;
    /// The application's version, the version of its exchange with the service, and its program id.
    QString version = "0", sv = "154", prg_id = "";
    bool isAndroid = false;

    /// Replaced at every login; null before the first.
    Shared<CCConfig> cconfig;
    /// Replaced at every login; every right is on before the first.
    Shared<AdminParamsItem> adminParams;
    /// The collections below keep their identity for the whole run: a new answer replaces their contents.
    const Shared<CCModels> cc_models;
    /// Null until the player configuration has first arrived.
    Shared<CCVols> cc_vols;
    Shared<CCMsgs> cc_msgs;
    Shared<CCPubs> cc_pubs;
    ObservableList<Radio> listRadiosForActivity, listSuggestionsHourly, listRadiosGenre, listRuZizis;
    ObservableList<AmbianceItem> listAmbiances;
    /// The RuZizi open in its editor.
    Shared<Radio> current_ruzizi_rad;

    /// The playlist of this hour, and the pre-fetched one of the next.
    Shared<ServerPlaylistItem> playlistActual, playlistPending;
    bool is_getPlaylist_running = false;
    /// From the volume schedule, 0 to 1.
    double current_vol_master = 1;

    /// Changed through `setSecoursMode`.
    ObservableFlag isSecoursMode;
    /// The fallback music, shuffled.
    ObservableList<QueueItem> secoursQueueList;

    bool isCoreStarted = false;
    bool isUserLogged = false;
    /// The player screen has been shown; the loop waits for it.
    bool isPlayerView = false;
    /// The service is known to answer. Only a gateway check raises it.
    bool isInternetUp = false;
    bool isCheckingGateway = false;
    PendingCommands pendingCommands;
    /// Remote commands received with a wrong key.
    int k1_error_count = 0;
    /// The colour picker's eyedropper is on.
    bool isPipetteEnabled = false;

    /// The updater has found a newer version.
    ObservableFlag showAskUpdate;
    bool userAskUpdate = false;
    QString updateDownloadFileURL, updateXMLURL;

    /// Monday to Sunday; `ac_days2` begins with "every day".
    QList<DayPick> ac_days = weekdayPicks(), ac_days2 = weekdayPicks(EveryDay::Offered);
    const QList<NumberPick> ac_hours = twoDigitPicks(24), ac_mins = twoDigitPicks(60);

private:
    Collaborators* work_ = nullptr;
    bool shopIsOpen_ = true;
};

} // namespace tessarune
