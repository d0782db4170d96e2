/*
 * Decides which radios are offered and in what order, which play modes the rights allow, which
 * grid uses an element and whether an outside address may be played. The functions keep no state
 * and work only on what they are passed.
 */
#include "controllers/core/SourceRules.h"

#include "controllers/RadioCore.h"
#include "models/AdminParamsItem.h"
#include "models/CCModels.h"
#include "models/Radio.h"
#include "models/TimeRules.h"
#include "platform/http/Address.h"

namespace tessarune {

bool isListedBefore(const Radio& first, const Radio& second) {
    return first.position != second.position ? first.position < second.position : first.name < second.name;
}

SharedList<Radio> suggestionsAt(const ObservableList<Radio>& radios, int hour) {
    SharedList<Radio> offered =
        radios.select([hour](const Radio& radio) { return isInHourWindow(radio.start, radio.end, hour); });
    // False sorts before true, so a top-list radio at position 9 comes before another at position
    // 1. Radios with equal keys keep their order in the catalogue.
    std::ranges::stable_sort(offered, {},
                             [](const auto& radio) { return std::pair(!radio->toplist_en, radio->position); });
    return offered;
}

bool isModeAllowed(const QString& mode, const AdminParamsItem& rights) {
    // A mode missing from this table is allowed, so a new mode that depends on a right needs an
    // entry here.
    static constexpr std::pair<const char*, AdminParamsItem::Right> GUARDED[] = {
        {RadioCore::MODE_PLAY_AMBIANCE, AdminParamsItem::mode_basic_amb_en},
        {RadioCore::MODE_PLAY_SUGGESTION, AdminParamsItem::mode_basic_sug_en},
        {RadioCore::MODE_PLAY_GENRE, AdminParamsItem::radio_genres_en},
        {RadioCore::MODE_PLAY_RUZIZI, AdminParamsItem::mode_basic_ruzizi_en}};
    for (const auto& [guardedMode, right] : GUARDED) {
        if (mode == guardedMode)
            return rights.has(right);
    }
    return true;
}

QString gridPlaying(const CCModels& grids, int CCModelItem::*source, int id) {
    // The caller picks the id field to compare; elements without any programmed hour are passed
    // over.
    const auto element = grids.lstModels.find(
        [&](const CCModelItem& item) { return item.*source == id && Tools::hasProgrammation(item); });
    if (!element)
        return {};
    const auto grid = grids.lstModelsGroupes.findById(element->modgrp_id);
    // " ? " tells an element whose group is not in the list from the empty text for no element.
    return grid ? QString(grid->label) : " ? ";
}

MediaSource checkMediaSource(const QString& address, const QString& mediaDomain) {
    // "music/a.mp3" has a single slash and stops here, before any parsing.
    if (address.count('/') < 2)
        return MediaSource::NoAddress;
    // Parsed as the player will parse it, so the host that is tested is the host that is reached.
    const QUrl url = urlOfAddress(address);
    const bool ours = isWebUrl(url) && !mediaDomain.isEmpty() && isOnDomain(url, mediaDomain);
    return ours ? MediaSource::Accepted : MediaSource::Foreign;
}

} // namespace tessarune
