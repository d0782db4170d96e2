#include "controllers/RadioCore.h"

#include "controllers/BDD.h"
#include "controllers/core/Collaborators.h"
#include "controllers/core/SourceRules.h"
#include "events/Commands.h"
#include "events/RadioEvents.h"
#include "helpers/Constants.h"
#include "models/AdminParamsItem.h"
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/Radio.h"
#include "models/ServerPlaylistItem.h"

namespace tessarune {

RadioCore::RadioCore(QString urlWeb)
    : URL_WEB(std::move(urlWeb)), adminParams(std::make_shared<AdminParamsItem>()),
      cc_models(std::make_shared<CCModels>()) {
    for (ObservableList<Radio>* radios : {&listRadiosForActivity, &listRadiosGenre})
        radios->setOrder(isListedBefore);
}

void RadioCore::startCore() {
    work_->start();
}

std::optional<Record> RadioCore::getLocalCredentials() {
    return work_->login.localCredentials();
}

void RadioCore::saveLocalCredentials(const QString& login, const QString& pass) {
    work_->login.saveLocalCredentials(login, pass);
}

void RadioCore::tryLogin(const QString& login, const QString& pass) {
    work_->login.tryLogin(login, pass);
}

void RadioCore::loadAllPlayerConfig() {
    dispatch(Commands::LOAD_ALL_PLAYER_CONFIG, {}, this);
}

void RadioCore::logMQTT(const QString& message, const QString& type) {
    if (cconfig)
        dispatch(Commands::LOG_MQTT, {{"msg", message}, {"login", cconfig->login}, {"type", type}});
}

CCConfig& RadioCore::account() const {
    if (!cconfig)
        throw std::logic_error("No account has logged in");
    return *cconfig;
}

void RadioCore::setLangue(const QString& locale) {
    work_->language.choose(locale);
}

void RadioCore::restoreLangue() {
    work_->language.restore();
}

void RadioCore::updateLocale() {
    work_->language.relabel();
}

QString RadioCore::getHumanDay(int day) {
    return day >= 1 && day <= 7 ? dayLabel(day) : "?";
}

void RadioCore::getPlaylist(const CCModelGroupeItem* forcedGrid, int ruziziPage, int forcedRadioId,
                            const QString& forcedRadioKind) {
    work_->playlists.playCurrentHour({forcedGrid, ruziziPage, forcedRadioId, forcedRadioKind});
}

void RadioCore::startPlaylist() {
    work_->playlists.queueActual();
}

void RadioCore::playlistRequestFailed() {
    work_->playlists.requestFailed();
}

PlaylistRequest RadioCore::playlistRequest() const {
    return work_->playlists.request();
}

void RadioCore::clearPlaylists() {
    playlistActual.reset();
    playlistPending.reset();
}

void RadioCore::updateMasterVolume() {
    work_->timetable.applyMasterVolume();
}

SharedList<Radio> RadioCore::getListSuggestionForNow() const {
    return work_->timetable.suggestions();
}

QString RadioCore::getGridItemName(const ServerPlaylistItem* playlist) const {
    const auto nameIn = [playlist](const auto& sources, auto name) {
        const auto source = sources.findById(playlist->sous_type_played_id);
        return source ? QString((*source).*name) : QString();
    };
    const QString kind = playlist ? playlist->play_sous_type : NullableText();
    if (kind == "RADIO")
        return nameIn(listRadiosForActivity, &Radio::name);
    if (kind == "AMBIANCE")
        return nameIn(listAmbiances, &AmbianceItem::label);
    return kind == "RUZIZI" ? nameIn(listRuZizis, &Radio::name) : QString();
}

void RadioCore::trackPlay(const QueueItem& item) {
    work_->playlists.countPlay(item);
}

void RadioCore::airLogMedias(const QList<int>& ids) {
    work_->context.mediaLog.logMedias(ids);
}

QList<int> RadioCore::airGetLogMedias(int count) {
    return work_->context.mediaLog.getLogMedias(count);
}

void RadioCore::airClearLogMedias(int keep) {
    work_->context.mediaLog.airClearLogMedias(keep);
}

bool RadioCore::isTimeInOpenHour() {
    return work_->timetable.checkOpen();
}

void RadioCore::setShopIsOpen(bool open) {
    if (std::exchange(shopIsOpen_, open) != open)
        dispatch(RadioEvents::IS_SHOP_OPEN_CHANGED);
}

double RadioCore::getMasterVolumeForTime(int time) const {
    return work_->timetable.masterVolume(time);
}

SharedList<QueueItem> RadioCore::getMessageForHour(int time) const {
    return work_->timetable.messages(time);
}

void RadioCore::startInactiveMode() {
    work_->standby.restartSilently();
}

void RadioCore::resetInactivityTimer() {
    work_->standby.wake();
}

void RadioCore::setInactiveDelay(int seconds) {
    work_->standby.setDelay(std::chrono::seconds(seconds));
}

void RadioCore::playSuggestion(const Radio& radio, bool start) {
    work_->playModes.playBasic(PlayModes::SUGGESTION, radio.id, start);
}

void RadioCore::playGenre(const Radio& radio, bool start) {
    work_->playModes.playBasic(PlayModes::GENRE, radio.id, start);
}

void RadioCore::playRuZizi(const Radio& ruzizi, bool start) {
    work_->playModes.playBasic(PlayModes::RUZIZI, ruzizi.id, start);
}

void RadioCore::playAmbiance(const AmbianceItem& ambiance, bool start) {
    work_->playModes.playBasic(PlayModes::AMBIANCE, ambiance.id, start);
}

void RadioCore::playGrid(const CCModelGroupeItem& grid, bool start) {
    work_->playModes.playGrid(grid, start);
}

void RadioCore::playSuggestionId(int id) {
    work_->playModes.playBasic(PlayModes::SUGGESTION, id, true);
}

void RadioCore::playGenreId(int id) {
    work_->playModes.playBasic(PlayModes::GENRE, id, true);
}

void RadioCore::playRuziziId(int id) {
    work_->playModes.playBasic(PlayModes::RUZIZI, id, true);
}

void RadioCore::playAmbianceId(int id) {
    work_->playModes.playBasic(PlayModes::AMBIANCE, id, true);
}

void RadioCore::playGridId(int id) {
    CCModelGroupeItem grid;
    grid.id = id;
    grid.clientid = account().clientid;
    playGrid(grid);
}

void RadioCore::playMedia(const Record& media) {
    work_->playModes.playMedia(media);
}

void RadioCore::restartCurrentPlaylist(bool skip, int forcedRadioId, const CCModelGroupeItem* forcedGrid) {
    work_->playModes.restart({.grid = forcedGrid, .radioId = forcedRadioId}, skip);
}

void RadioCore::stopAll() {
    work_->playModes.stopAll();
}

void RadioCore::saveLastPlayed(int id, const QString& mode) {
    work_->playModes.saveLastPlayed(id, mode);
}

bool RadioCore::checkIfGridDateNow() const {
    return work_->playModes.isDatedGridToday();
}

QString RadioCore::isAmbianceInGrid(const AmbianceItem& ambiance) const {
    return gridPlaying(*cc_models, &CCModelItem::amb_id, ambiance.id);
}

QString RadioCore::isRadioInGrid(const Radio& radio) const {
    return gridPlaying(*cc_models, &CCModelItem::rad_id, radio.id);
}

void RadioCore::findPlaybleItem(const QString& text) {
    dispatch(RadioEvents::FIND_PLAYABLE_ITEM, text);
}

void RadioCore::setSecoursMode(bool on) {
    work_->fallback.setOn(on);
}

void RadioCore::secoursModeReload() {
    work_->fallback.refill();
}

QList<ActivityItem> RadioCore::ac_activity() {
    return Constants::selectableActivities();
}

quint32 RadioCore::getActivityBgColor(const QString& activity) {
    return Constants::findActivity(activity).color_bg;
}

quint32 RadioCore::getActivityTextColor(const QString& activity) {
    return Constants::findActivity(activity).color_text;
}

double RadioCore::getActivityAlpha(const QString& activity) {
    return Constants::findActivity(activity).alpha;
}

} // namespace tessarune
