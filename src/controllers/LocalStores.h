#pragma once

#include "platform/Value.h"

namespace tessarune {

class Stores;

/// The device's stores that the core shares with the screens.
namespace LocalStores {

/// The device's own settings.
inline constexpr char CONFIG[] = "TessaruneLocalConfig";
/// The last login and password.
inline constexpr char CREDENTIALS[] = "SvCoreCredentials";
/// The manager's list of shop accounts.
inline constexpr char MANAGER_LIST[] = "GestionnaireListe";

/// Until the welcome video has been closed once on this device.
bool isFirstRun(Stores& stores);

/// Replaces the manager's stored list by `accounts`, sealed, if one is stored under that same manager key.
bool refreshManagerList(Stores& stores, const QString& managerKey, const ValueList& accounts);
/// The same, but also starts the list on a device that has none. The key "reset" first empties a stored list.
void adoptManagerList(Stores& stores, const QString& managerKey, const ValueList& accounts);

} // namespace LocalStores
} // namespace tessarune
