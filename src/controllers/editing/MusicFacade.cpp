// The core's editing facade: RuZizis, ambiances and look-ups in the catalogue.

#include "controllers/RadioCore.h"

#include "controllers/core/Collaborators.h"
#include "controllers/editing/Checks.h"
#include "controllers/editing/EditorLists.h"
#include "controllers/editing/Requests.h"
#include "events/Commands.h"
#include "events/RadioEvents.h"
#include "helpers/Tools.h"
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/Radio.h"
#include "platform/Platform.h"
#include "platform/clock/Clock.h"
#include "platform/texts/Texts.h"

namespace tessarune {
namespace {

QString radioInfo(const ObservableList<Radio>& radios, int id, const Texts& texts) {
    // An id that is not in the list, such as one that has since been removed, gives an empty text.
    // Otherwise the stored info is decoded for the current locale.
    const auto radio = radios.findById(id);
    return radio ? Tools::decRadioInfo(radio->info, texts.locale()) : QString();
}

} // namespace

void RadioCore::RuZiziEdit(const Shared<Radio>& ruzizi) {
    dispatch(RadioEvents::VIEW_EDIT_RUZIZI, ruzizi);
}

void RadioCore::RuziziSave(const Shared<Radio>& ruzizi, const QObject* caller) {
    dispatch(Commands::RUZIZI_SAVE, ruzizi, caller);
}

void RadioCore::RuziziDel(const Shared<Radio>& ruzizi) {
    dispatch(Commands::RUZIZI_DEL, ruzizi);
}

void RadioCore::RuziziLoadPlaylist(const Shared<Radio>& ruzizi) {
    dispatch(Commands::RUZIZI_LOADPLAYLIST, ruzizi);
}

void RadioCore::RuziziReorderPlaylist(const SharedList<PlaylistItem>& entries) {
    // An empty list sends nothing. Otherwise renumber writes the new positions into the entries
    // themselves before the command leaves, so the local order changes without waiting for an
    // answer.
    if (!entries.isEmpty())
        dispatch(Commands::RUZIZI_REORDER_PLAYLIST, renumber(entries));
}

void RadioCore::RuziziAddMp3(const MediaMP3& media, const SharedList<Radio>& ruzizis, const QObject* caller) {
    // The date comes from the platform's clock, the same source that the grid code uses for the
    // current hour, and is read once so that the request holds a single added date for all the
    // chosen RuZizis.
    const QDate today = work_->context.platform.clock.now().date();
    dispatch(Commands::RUZIZI_ADD_MP3, addTrackRequest(media, ruzizis, today), caller);
}

void RadioCore::RuziziDelMp3(int rad_id, int pl_id, int med_id) {
    // Only ids are sent: the track, the RuZizi and the playlist entry.
    dispatch(Commands::RUZIZI_DEL_MP3, {{"med_id", med_id}, {"rad_id", rad_id}, {"pl_id", pl_id}});
}

bool RadioCore::RuziziCheckName(const Radio& ruzizi, const QString& name) const {
    // Compares with the other RuZizis without regard to letter case. The one being edited is
    // skipped by its id, so keeping its name is accepted.
    return isNameFree(listRuZizis, &Radio::name, ruzizi.id, name);
}

void RadioCore::AmbianceEdit(const Shared<AmbianceItem>& ambiance) {
    dispatch(RadioEvents::VIEW_EDIT_AMBIANCE, ambiance);
}

void RadioCore::AmbianceEditMini(const QPointF& touch, const Shared<AmbianceItem>& ambiance) {
    // Raised as a signal, not dispatched like AmbianceEdit, and the touch point goes along with
    // the ambiance.
    emit ambianceWindowRequested(touch, ambiance);
}

void RadioCore::AmbianceSave(const Shared<AmbianceItem>& ambiance, const QObject* caller) {
    dispatch(Commands::AMBIANCE_SAVE, ambiance, caller);
}

void RadioCore::AmbianceDel(const Shared<AmbianceItem>& ambiance) {
    dispatch(Commands::AMBIANCE_DEL, ambiance);
}

void RadioCore::AmbianceObjectSave(const Shared<AmbianceObjectItem>& line, const QObject* caller) {
    dispatch(Commands::AMBIANCE_OBJECT_SAVE, line, caller);
}

void RadioCore::AmbianceObjectDel(const Shared<AmbianceObjectItem>& line) {
    dispatch(Commands::AMBIANCE_OBJECT_DEL, line);
}

bool RadioCore::AmbianceCheckName(const AmbianceItem& ambiance, const QString& name) const {
    // Same rule as RuziziCheckName, applied to the labels of the ambiances.
    return isNameFree(listAmbiances, &AmbianceItem::label, ambiance.id, name);
}

void RadioCore::viewFindMP3(const Value& datas) {
    dispatch(RadioEvents::VIEW_FIND_MP3, datas);
}

void RadioCore::findMP3(const Record& criteria, const QObject* caller) {
    // searchRequest takes the criteria by value and adds the account's own fields, so the caller's
    // record stays free of them and can serve for another search.
    dispatch(Commands::FIND_MP3, searchRequest(account(), criteria), caller);
}

void RadioCore::findMP3Blacklist() {
    // The payload is the account's whole blacklist as it stands at this moment.
    dispatch(Commands::FIND_MP3_BLACKLIST, account().blacklistList.items());
}

void RadioCore::listFiltersForStyle(const AmbianceObjectItem& line, const QObject* caller) {
    // The line's style is all that the filters depend on here, so the rest of the line is not
    // sent.
    dispatch(Commands::LIST_FILTERS_FOR_STYLE, {{"style", line.style}}, caller);
}

QList<StyleChoice> RadioCore::get_ac_style(const QStringList& excluded, const Shared<AmbianceItem>& ambiance,
                                           bool withAll) {
    // The ambiance is attached to each style row so that a choice can be turned into a line of it.
    // It may be null when the styles serve a search only.
    return styleChoices(excluded, ambiance, withAll);
}

void RadioCore::showPopRadioInfo(const Shared<Radio>& radio, bool isGenre) {
    emit radioInfoRequested(radio, isGenre);
}

void RadioCore::getInfoRadio(const Shared<Radio>& radio) {
    dispatch(Commands::GET_INFOS_RADIO, radio);
}

QString RadioCore::getAmbianceInfo(int id) const {
    const auto ambiance = listAmbiances.findById(id);
    // Unlike the radio texts below, this one is returned as stored, with no decoding by locale. An
    // unknown id gives an empty text.
    return ambiance ? QString(ambiance->info) : QString();
}

QString RadioCore::getSuggestionInfo(int id) const {
    // The same id may be looked up in either radio list, so the suggestion and genre variants must
    // each keep to their own list.
    return radioInfo(listRadiosForActivity, id, work_->context.platform.texts);
}

QString RadioCore::getGenreInfo(int id) const {
    return radioInfo(listRadiosGenre, id, work_->context.platform.texts);
}

} // namespace tessarune
