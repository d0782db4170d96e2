#pragma once

#include "controllers/PendingCommands.h"
#include "controllers/core/PickLists.h"
#include "controllers/editing/StyleChoice.h"
#include "events/EventDispatcher.h"
#include "events/Payloads.h"
#include "helpers/ObservableFlag.h"
#include "helpers/ObservableList.h"
#include "platform/Living.h"
#include "platform/Value.h"

#include <QPointF>

#include <array>
#include <optional>

namespace tessarune {

class AdminParamsItem;
struct ActivityItem;
struct CCConfig;
struct CCModels;
struct CCMsgs;
struct CCPubs;
struct CCVols;
struct Collaborators;
struct PlaylistItem;
enum class PlaylistRequest;

/// The centre of the player: the bus on which commands and notifications travel, the state that everyone shares, and
/// the front door through which screens and the remote control ask for anything. The work is done by the
/// collaborators in `core/` and the rules in `editing/`.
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
    /// A playlist request has been refused, or no answer came: a minute later the loop may ask again, so that a passing
    /// failure does not leave the shop silent until the next hour, and meanwhile fallback music fills the silence.
    void playlistRequestFailed();
    /// Where the last playlist request stands.
    PlaylistRequest playlistRequest() const;
    /// Takes this minute's volume from the schedule, and has the player apply it.
    void updateMasterVolume();
    SharedList<Radio> getListSuggestionForNow() const;
    /// The name of what an hour of a grid plays; empty for no playlist, and for a source that the account lacks.
    QString getGridItemName(const ServerPlaylistItem* playlist) const;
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

    // Editing, in `editing/`. An `…Edit` has the player screen open that editor. Every change ends in its event once
    // the service has accepted it; a window that names itself as `caller` can also ask `isPending`. Days count from 1 =
    // Sunday. A name is free when no other record of the kind bears it, whatever the letter case.

    // Editing grids

    void GridEdit(const Shared<CCModelGroupeItem>& grid);
    void calendarEdit();
    void GridSave(const Shared<CCModelGroupeItem>& grid, const QObject* caller = nullptr);
    void GridDel(const Shared<CCModelGroupeItem>& grid);
    /// {elements: [{rad_id, amb_id, label, labelRadio, rad_type, start, end}], clientid, modgrp_id}
    void GridAddElements(const Record& request, const QObject* caller = nullptr);
    void GridDelModel(const Shared<CCModelItem>& element);
    /// Saves an hour that has just been set or cleared, and takes it from the one of `elements` that had it. A change
    /// to the current hour of the grid being played is heard at once.
    void GridSelectHour(const CCModelItem& element, int hour, const SharedList<CCModelItem>& elements);
    /// `days_dest` is "semaine", or day words such as "lundi,mardi,".
    void dupliqueGrid(int day, const QString& days_dest, const CCModelGroupeItem& grid,
                      const QObject* caller = nullptr);
    /// The grid's elements, each switched to `day`.
    SharedList<CCModelItem> GridGetDataProvider(const CCModelGroupeItem& grid, int day);
    bool GridCheckName(const CCModelGroupeItem& grid, const QString& name) const;
    bool GridIsEmpty(const CCModelGroupeItem& grid) const;

    // Editing the volume schedule

    void volumesEdit(const Shared<CCVolGroupeItem>& group = nullptr);
    void volumeGroupeSave(const Shared<CCVolGroupeItem>& group, const QObject* caller = nullptr);
    void volumeGroupeDel(const Shared<CCVolGroupeItem>& group);
    void volumeSave(const Shared<CCVolumeItem>& point, const QObject* caller = nullptr);
    void volumeDel(const Shared<CCVolumeItem>& point);
    void dupliqueVolume(int day, const QString& days_dest, const CCVolGroupeItem& group,
                        const QObject* caller = nullptr);
    /// By time.
    SharedList<CCVolumeItem> VolumesGetDataProvider(const CCVolGroupeItem& group, int day) const;
    /// The message that names another group in that period; empty when the period is free.
    QString checkVolumesDateOverLaps(const CCVolGroupeItem& group, QDate start, QDate end) const;

    // Editing fixed messages, announcements and advertisements

    /// 1 opens the announcements, 2 the fixed messages.
    void communicationsEdit(int page);
    /// A new group starts with copies of the slots of `source`.
    void msgfixGroupSave(const Shared<CCMsgsGroupeItem>& group, const Shared<CCMsgsGroupeItem>& source = nullptr,
                         const QObject* caller = nullptr);
    void msgfixGroupeDel(const Shared<CCMsgsGroupeItem>& group);
    void msgfixPeriodSave(const Shared<CCMsgsPeriodsItem>& slot, const QObject* caller = nullptr);
    void msgfixDel(const Shared<CCMsgsPeriodsItem>& slot);
    void dupliqueMsgFixe(int day, const QString& days_dest, const CCMsgsGroupeItem& group,
                         const QObject* caller = nullptr);
    /// One row for each slot, by time: a copy of its message that holds that slot alone.
    SharedList<CCMsgItem> msgfixGetDataProvider(const CCMsgsGroupeItem& group, int day) const;
    bool msgfixCheckMessageGroupName(const CCMsgsGroupeItem& group, const QString& name) const;
    QString msgfixCheckDateOverLaps(QDate start, QDate end, const CCMsgsGroupeItem* group = nullptr) const;
    /// {clientid, server, basedir, name, md5, is_dir, label, type, habillage, duration, size, d1, d2}
    void customerMsgAdd(const Record& recording, const QObject* caller = nullptr);
    void customerAnnonceAdd(const Record& recording, const QObject* caller = nullptr);
    void customerMessageDel(const Shared<CCMsgItem>& message);
    void AnnonceClientDelete(const Shared<CCPubItem>& slot);
    void AnnonceUpdateNbr(const Shared<CCPubItem>& slot);
    void pubPeriodSave(const Shared<CCPubsPeriodsItem>& period, const QObject* caller = nullptr);
    void pubPeriodDelete(const Shared<CCPubsPeriodsItem>& period);
    void loadMediasBlackList(const Shared<CCPubItem>& slot, const QObject* caller);

    // Editing RuZizis and ambiances

    void RuZiziEdit(const Shared<Radio>& ruzizi);
    void RuziziSave(const Shared<Radio>& ruzizi, const QObject* caller = nullptr);
    void RuziziDel(const Shared<Radio>& ruzizi);
    void RuziziLoadPlaylist(const Shared<Radio>& ruzizi);
    /// Numbers the entries in list order, and saves that order.
    void RuziziReorderPlaylist(const SharedList<PlaylistItem>& entries);
    void RuziziAddMp3(const MediaMP3& media, const SharedList<Radio>& ruzizis, const QObject* caller = nullptr);
    void RuziziDelMp3(int rad_id, int pl_id, int med_id);
    bool RuziziCheckName(const Radio& ruzizi, const QString& name) const;
    void AmbianceEdit(const Shared<AmbianceItem>& ambiance);
    /// `touch` is in the window's coordinates.
    void AmbianceEditMini(const QPointF& touch, const Shared<AmbianceItem>& ambiance);
    void AmbianceSave(const Shared<AmbianceItem>& ambiance, const QObject* caller = nullptr);
    void AmbianceDel(const Shared<AmbianceItem>& ambiance);
    void AmbianceObjectSave(const Shared<AmbianceObjectItem>& line, const QObject* caller = nullptr);
    void AmbianceObjectDel(const Shared<AmbianceObjectItem>& line);
    bool AmbianceCheckName(const AmbianceItem& ambiance, const QString& name) const;

    // Look-ups in the catalogue

    void viewFindMP3(const Value& datas = {});
    void findMP3(const Record& criteria, const QObject* caller = nullptr);
    void findMP3Blacklist();
    void listFiltersForStyle(const AmbianceObjectItem& line, const QObject* caller);
    static QList<StyleChoice> get_ac_style(const QStringList& excluded, const Shared<AmbianceItem>& ambiance = nullptr,
                                           bool withAll = false);
    /// The radio need only have its id.
    void showPopRadioInfo(const Shared<Radio>& radio, bool isGenre = false);
    void getInfoRadio(const Shared<Radio>& radio);
    /// The source's description in the interface's language; empty when there is no such source.
    QString getAmbianceInfo(int id) const;
    QString getSuggestionInfo(int id) const;
    QString getGenreInfo(int id) const;

    // The account

    void saveAccount(const QObject* caller);
    /// Stores the player's three volumes with the account; nothing before a login.
    void saveConfigVolumes();
    void adminParamsSave(const QObject* caller = nullptr);
    void toolAccountCopy(const Record& request, const QObject* caller = nullptr);
    void toolCheckLogin(const QString& login, const QString& pass, const QObject* caller = nullptr);
    void getInfoEmailAbo(const QString& email, const QObject* caller = nullptr);
    /// {clientid, email}
    void sendCredentialForRadio(const Record& request, const QObject* caller = nullptr);

    // The device

    QString airGetRuntimeVersion() const;
    /// Starts the application again and ends this run. Where it cannot be started again, says so and goes on; where the
    /// system has no way of starting it again, only ends.
    void airApplicationReboot();
    bool airCanPCStartAtLogin() const;
    bool airGetStartAtLogin() const;
    void airSetStartAtLogin(bool on);
    /// These two have nothing to do: the debug console keeps the log file.
    void airInitDebugFile() {}
    void airWriteDebugFile() {}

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

signals:
    /// Nothing sent on behalf of `caller` is pending any more, be it accepted, refused or lost. The event of an
    /// accepted command has come before.
    void commandsEnded(const QObject* caller);

    // The two windows that the core opens itself. Whoever shows the screens creates them, modal.

    /// The radio information sheet, 600 wide and centred.
    void radioInfoRequested(const tessarune::Shared<tessarune::Radio>& radio, bool isGenre);
    /// The small ambiance window, 300 wide. Its top right corner is at `touch`, but it stays 10 from the left edge and
    /// 20 from the bottom.
    void ambianceWindowRequested(const QPointF& touch, const tessarune::Shared<tessarune::AmbianceItem>& ambiance);

private:
    Collaborators* work_ = nullptr;
    bool shopIsOpen_ = true;
};

} // namespace tessarune
