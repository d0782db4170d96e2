/*
 * Turns a command record into one call on the player, the core, the runtime or the remote control,
 * chosen by the text of its `cmd` field. Commands that need a number read it through `numberIn` or
 * `idIn` before they touch a target, so a refused one changes nothing. Volume steps can also be
 * refused, while the remaining commands count as carried out.
 */
#include "controllers/remote/RemoteCommands.h"

#include "components/player/Boxplay.h"
#include "controllers/MQTTControl.h"
#include "controllers/RadioCore.h"
#include "helpers/Mysql.h"
#include "models/CCConfig.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace tessarune {
namespace {

constexpr double VOLUME_STEP = 0.1;

const QHash<QString, void (Boxplay::*)()> TRANSPORT{
    {"pause", &Boxplay::pause},       {"play", &Boxplay::play},   {"next", &Boxplay::next},
    {"previous", &Boxplay::previous}, {"mutesw", &Boxplay::mute}, {"muteOn", &Boxplay::muteOn},
    {"muteOff", &Boxplay::muteOff},
};

const QHash<QString, void (RadioCore::*)(int)> PLAY_BY_ID{
    {"playSuggestionId", &RadioCore::playSuggestionId},
    {"playGenreId", &RadioCore::playGenreId},
    {"playAmbianceId", &RadioCore::playAmbianceId},
    {"playRuziziId", &RadioCore::playRuziziId},
    {"playGridId", &RadioCore::playGridId},
};

/// A finite number, given as such or as a text. A blank or a boolean is not read as 0: that would silence the shop.
std::optional<double> numberIn(const Value& field) {
    const bool isWritten = field.isNumber() || (field.isText() && !field.toText().trimmed().isEmpty());
    return isWritten && std::isfinite(field.toReal()) ? std::optional(field.toReal()) : std::nullopt;
}

// The comparison refuses what an int cannot hold: 3000000000 equals no int, so the result is empty
// whatever `toInt` makes of it.
std::optional<int> idIn(const Value& field) {
    const std::optional<double> number = numberIn(field);
    return number && std::trunc(*number) == field.toInt() ? std::optional(field.toInt()) : std::nullopt;
}

// The bound is tested only in the direction of the step, so a volume of 1 can still go down.
// Without the rounding, 0.7 + 0.1 would give 0.7999999999999999 instead of 0.8.
bool stepVolume(Boxplay& player, double step) {
    const double volume = player.volMp3s();
    if (step < 0 ? volume <= 0 : volume >= 1)
        return false;
    // Rounded, so that ten steps make exactly one.
    player.setVolMp3s(std::round((volume + step) * 1e6) / 1e6);
    return true;
}

bool setVolume(const CommandTargets& targets, const Value& value) {
    const std::optional<double> volume = numberIn(value);
    if (volume) {
        targets.player.setVolMp3s(*volume);
        targets.core.saveConfigVolumes();
    }
    return volume.has_value();
}

// The result tells only that an id could be read, not that the core found something to play.
bool playById(RadioCore& core, void (RadioCore::*play)(int), const Value& value) {
    const std::optional<int> id = idIn(value);
    if (id)
        (core.*play)(*id);
    return id.has_value();
}

bool setBlacklist(CCConfig& account, const Record& command) {
    const std::optional<int> id = idIn(command["med_id"]);
    if (id)
        account.setBlacklistFor(*id, Mysql::decBoolean(command["blacklist"]));
    return id.has_value();
}

} // namespace

bool carryOut(const Record& command, const CommandTargets& targets) {
    const QString name = command["cmd"].isText() ? command["cmd"].toText() : NullableText();
    if (name == "vol-")
        return stepVolume(targets.player, -VOLUME_STEP);
    if (name == "vol+")
        return stepVolume(targets.player, VOLUME_STEP);
    if (name == "vol")
        return setVolume(targets, command["value"]);
    if (name == "blacklistMedia")
        return setBlacklist(targets.core.account(), command);
    // On a const QHash, `[]` gives a null method pointer for an absent name, so `contains` has to
    // come first, here and for TRANSPORT.
    if (PLAY_BY_ID.contains(name))
        return playById(targets.core, PLAY_BY_ID[name], command["value"]);

    // No field is checked from here on, so even an unknown name ends in true.
    if (TRANSPORT.contains(name))
        (targets.player.*TRANSPORT[name])();
    else if (name == "playMedia")
        targets.core.playMedia(command);
    else if (name == "fullinfo")
        targets.remote.ev_fullinfo();
    else if (name == "exit")
        targets.runtime.exit();
    return true;
}

} // namespace tessarune
