/*
 * Builds the player with its simulated surroundings and turns its events into a log of lines such
 * as "1000 load a", which the tests compare as a whole or by kind. The handlers write to heard_,
 * which is declared before listening_ and so outlives it.
 */
#include "player/PlayerRig.h"

#include "events/Commands.h"
#include "events/RadioEvents.h"
#include "support/Files.h"

#include <QUrl>

namespace tessarune::test {

PlayerRig::PlayerRig(SimulatedSoundCard::Mode mode) : card(clock, http, mode) {
    using namespace RadioEvents;
    const auto note = [this](const QString& event) {
        heard_ << QString::number(clock.elapsed().count()) + ' ' + event;
    };
    listening_ += bus.listen(PLAYER_LOAD_SOUND, [=](const QueueItem& entry) { note("load " + entry.label); });
    listening_ += bus.listen(PLAYER_MP3_FADEOUT, [=](const QueueItem& entry) { note("fade " + entry.label); });
    listening_ += bus.listen(PLAYER_ID3, [=](const Id3Notice& notice) { note("tags " + notice.tags.songName); });
    listening_ += bus.listen(PLAYER_PLAY, [=] { note("play"); });
    listening_ += bus.listen(PLAYER_PAUSE, [=] { note("pause"); });
    listening_ += bus.listen(PLAYER_SOUND_COMPLETE, [=] { note("complete"); });
    listening_ += bus.listen(PLAYER_MUTE, [=] { note("mute"); });
    listening_ += bus.listen(PLAYER_VOLUME_CHANGED, [=] { note("volume"); });
    listening_ += player.listen(Commands::CHECK_GATEWAY, [=, this] {
        note("check");
        // Stays set until a test clears it, as a check that is still running would.
        host.checking = true;
    });
}

// The label names the file, so a second entry with the same label overwrites the contents of the
// first.
Shared<QueueItem> PlayerRig::entry(const QString& label, const QByteArray& mp3, const char* type) {
    const QString path = folder.filePath(label + ".mp3");
    writeFile(path, mp3);
    const Shared<QueueItem> made = entryAt(label, QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    made->type = type;
    return made;
}

// The source is taken as it is, so a test can pass an address that leads nowhere, or none.
Shared<QueueItem> PlayerRig::entryAt(const QString& label, const QString& source) {
    return std::make_shared<QueueItem>(QueueItem{.label = label, .source = source, .type = QueueItem::TYPE_MP3});
}

QStringList PlayerRig::heard(const QString& kind) const {
    // Without a kind this looks for the space alone, which follows the time in each line, so the
    // whole log is returned.
    return heard_.filter(' ' + kind);
}

} // namespace tessarune::test
