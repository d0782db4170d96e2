#pragma once

#include "helpers/ObservableList.h"

// Which sources of music are offered, allowed and in use.
namespace tessarune {

class AdminParamsItem;
class CCModelItem;
struct CCModels;
struct Radio;

/// The order of the catalogue and genre radios: by position, then by name.
bool isListedBefore(const Radio& first, const Radio& second);

/// The radios that may play in `hour`, those of the top list first, then by position.
SharedList<Radio> suggestionsAt(const ObservableList<Radio>& radios, int hour);

/// False when the feature rights switch that play mode off. Grids are never refused.
bool isModeAllowed(const QString& mode, const AdminParamsItem& rights);

/// The label of the first grid that gives an hour to the element whose `source` is `id`; empty when there is none.
QString gridPlaying(const CCModels& grids, int CCModelItem::*source, int id);

enum class MediaSource { Accepted, NoAddress, Foreign };

/// Whether an address that comes from outside may be played. Without a media domain none may.
MediaSource checkMediaSource(const QString& address, const QString& mediaDomain);

} // namespace tessarune
