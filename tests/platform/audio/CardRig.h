#pragma once

#include "platform/audio/Sound.h"
#include "platform/http/HttpClient.h"
#include "support/Files.h"
#include "support/Mp3Files.h"
#include "support/SimulatedClock.h"
#include "support/SimulatedSoundCard.h"
#include "support/Testing.h"

#include <QTemporaryDir>
#include <QUrl>

namespace tessarune::test {

/// The real loader and mixer on simulated time.
struct CardRig {
    explicit CardRig(SimulatedSoundCard::Mode mode = SimulatedSoundCard::Mode::Mixing) : card(clock, http, mode) {}

    /// Starts a load whose failure, if any, goes into `failures`.
    Shared<Sound> load(const QString& address) {
        const Shared<Sound> sound = card.load(address);
        QObject::connect(sound.get(), &Sound::failed, [this](const QString& reason) { failures << reason; });
        return sound;
    }
    /// Loads a file with those contents to its end.
    Shared<Sound> loaded(const QByteArray& contents) {
        const QString path = folder.filePath("100% été #1.mp3");
        writeFile(path, contents);
        const Shared<Sound> sound = load(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
        clock.settle();
        return sound;
    }
    Recording record(Milliseconds duration) {
        clock.advance(duration);
        return card.recording().last(duration);
    }

    QTemporaryDir folder;
    SimulatedClock clock;
    HttpClient http{clock};
    SimulatedSoundCard card;
    QStringList failures;
};

} // namespace tessarune::test
