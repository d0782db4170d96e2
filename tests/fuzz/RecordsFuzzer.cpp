// Whatever the service answers, the account's records are built from it, their rules answer, and the form in which
// each record goes back to the service crosses the wire unchanged.

#include "fuzz/Amf3Bytes.h"
#include "models/AdminParamsItem.h"
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/CCMsgs.h"
#include "models/CCPubs.h"
#include "models/CCRadios.h"
#include "models/CCVols.h"
#include "models/MediaMP3.h"
#include "models/Radio.h"
#include "models/RecordLists.h"
#include "models/ServerPlaylistItem.h"
#include "models/TimeRules.h"
#include "platform/amf/AmfReader.h"
#include "platform/amf/RemotingPacket.h"

#include <cstdlib>

using namespace tessarune;
using tessarune::test::amf3Bytes;

namespace {

/// A form that is written out, read back and written again gives the same bytes.
void crossesTheWire(const Record& form) {
    // The first writing is the reference: anything the reader or writer alters on the way shows as
    // a difference in the second.
    const QByteArray bytes = amf3Bytes(form);
    if (amf3Bytes(AmfReader(bytes).readValue()) != bytes)
        std::abort();
}

// Takes any range of pointers whose target has an object() form; entries are dereferenced
// unchecked, so none may be null.
template <class Records>
void sendEach(const Records& records) {
    for (const auto& record : records)
        crossesTheWire(record->object());
}

void buildAccount(const Record& result) {
    AdminParamsItem rights(result);
    crossesTheWire(rights.object(0));

    const CCConfig config(result, nullptr);
    crossesTheWire(config.object());
    // Starts one below the first hour and ends on HOURS_PER_DAY itself, so lookups just outside
    // the day are made too; the answers are dropped, for only returning at all matters here.
    for (int hour = -1; hour <= HOURS_PER_DAY; ++hour)
        config.hour(hour);
    for (const bool hours : {false, true})
        for (const bool opening : {false, true})
            config.getHoraireIndex(hours, opening);
    sendEach(config.favoris_list.items());
    sendEach(config.blacklistList.items());
    sendEach(config.volumeList.items());

    const CCRadios radios(result);
    sendEach(radios.listRadioItems.items());
}

void buildCollections(const Record& answer) {
    sendEach(readRecords<Radio>(answer["lst_ruzizi"]));
    sendEach(readRecords<AmbianceItem>(answer["lst_ambiances"]));
    sendEach(readRecords<MediaMP3>(answer["result"]));

    CCModels models;
    models.load(answer);
    for (const auto& model : models.lstModels.items())
        for (int day = 1; day <= 7; ++day) {
            // The day is chosen before each writing, so a model is sent seven times, once in the
            // state each day leaves it in.
            model->selectRecordsetForDay(day);
            crossesTheWire(model->object());
        }
    sendEach(models.lstModelsGroupes.items());

    CCVols volumes;
    volumes.load(answer);
    // Sorting runs on whatever values were read, so the ordering has to cope with missing or odd
    // ones.
    volumes.listItemsSort();
    sendEach(volumes.listItems.items());

    CCMsgs messages;
    messages.load(answer);
    for (const auto& message : messages.list.items())
        sendEach(message->list_CCMsgsPeriods.items());
    messages.list_client();

    CCPubs pubs;
    pubs.load(answer);
    sendEach(pubs.list.items());
    sendEach(pubs.list_periods.items());
    // In most of Europe daylight saving begins on this day, so one hour of the loop below does not
    // exist in local time.
    const QDate day(2026, 3, 29);
    for (const auto& slot : pubs.list.items())
        for (int hour = -1; hour <= HOURS_PER_DAY; ++hour)
            pubs.holdsAt(*slot, day, hour);
}

void buildPlaylist(const Record& answer) {
    // One record serves as both arguments, so the same input reaches whatever the playlist reads
    // from either.
    const ServerPlaylistItem playlist(answer, answer);
    for (const auto& entry : playlist.listPlayableItems.items())
        crossesTheWire(entry->media->object());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Value answer = readRemotingAnswer(input).value;
    // One decoded answer is tried in several shapes: an account under "result", collections at the
    // top level, and below, a list whose elements are each taken as an account.
    const Record record = answer.toRecord();
    buildAccount(record["result"].toRecord());
    buildCollections(record);
    buildPlaylist(record);
    for (const Value& element : answer.toList())
        buildAccount(element.toRecord());
    return 0;
}
