#pragma once

#include "components/player/Boxplay.h"
#include "components/player/PlayerHost.h"
#include "models/QueueItem.h"
#include "platform/alerts/Alerts.h"
#include "platform/http/HttpClient.h"
#include "support/Mp3Files.h"
#include "support/SimulatedClock.h"
#include "support/SimulatedSoundCard.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace tessarune::test {

/// Stands where the core does: the test sets what it answers, and reads what it was told.
struct RecordingHost : PlayerHost {
    double masterVolume() const override { return master; }
    bool isServiceReachable() const override { return reachable; }
    bool isGatewayCheckRunning() const override { return checking; }
    bool isFallbackOn() const override { return fallback; }
    bool isTimeInOpenHour() const override { return open; }
    std::optional<HeldPlaylist> heldPlaylist() const override { return playlist; }

    void setSecoursMode(bool on) override { fallback = on; }
    void secoursModeReload() override { told << "reload fallback"; }
    void trackPlay(const QueueItem& entry) override { told << "count " + entry.label; }
    void renewPlaylist(int page) override { told << "renew page " + QString::number(page); }

    double master = 1;
    bool reachable = true;
    bool checking = false;
    bool fallback = false;
    bool open = true;
    std::optional<HeldPlaylist> playlist;
    QStringList told;
};

/// A player whose queue tick falls on the whole seconds of `clock.elapsed()`.
struct PlayerRig {
    explicit PlayerRig(SimulatedSoundCard::Mode mode = SimulatedSoundCard::Mode::Counting);

    /// An entry for a file with those contents.
    Shared<QueueItem> entry(const QString& label, const QByteArray& mp3, const char* type = QueueItem::TYPE_MP3);
    /// An entry for a silent file; its length is exact when it is a multiple of 24 ms.
    Shared<QueueItem> entry(const QString& label, Milliseconds length = 12s) { return entry(label, silentMp3(length)); }
    static Shared<QueueItem> entryAt(const QString& label, const QString& source);

    void runTo(Milliseconds elapsed) { clock.advance(elapsed - clock.elapsed()); }
    /// The events heard that start with `kind`, such as "1000 load a", with the milliseconds elapsed in front.
    QStringList heard(const QString& kind = {}) const;

    QTemporaryDir folder;
    SimulatedClock clock;
    HttpClient http{clock};
    SimulatedSoundCard card;
    Alerts alerts;
    EventDispatcher bus;
    RecordingHost host;
    Boxplay player{clock, card, alerts, bus, host};

private:
    QStringList heard_;
    Subscriptions listening_;
};

} // namespace tessarune::test
