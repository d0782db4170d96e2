/*
 * Lets the player, the service client and the account's configuration depend on three interfaces
 * instead of on the core itself. One object implements all three: it is built around the core,
 * then receives the collaborators through delegateTo, which has to happen before a loss of the
 * service is reported.
 */
#pragma once

#include "components/player/PlayerHost.h"
#include "helpers/ServiceCaller.h"
#include "models/CCConfig.h"

namespace tessarune {

class RadioCore;
struct Collaborators;

/// The core as the layers below it see it: the queue player, the service's client and the account's configuration.
class CoreHost final : public PlayerHost, public ServiceWatcher, public CCConfigOwner {
public:
    explicit CoreHost(RadioCore& core) : core_(core) {}
    void delegateTo(Collaborators& collaborators) { work_ = &collaborators; }

    double masterVolume() const override;
    bool isServiceReachable() const override;
    bool isGatewayCheckRunning() const override;
    bool isFallbackOn() const override;
    bool isTimeInOpenHour() const override;
    std::optional<HeldPlaylist> heldPlaylist() const override;
    void setSecoursMode(bool on) override;
    void secoursModeReload() override;
    void trackPlay(const QueueItem& entry) override;
    void renewPlaylist(int page) override;

    void serviceUnreachable() override;

    EventDispatcher& commandBus() override;
    FavorisTargets favorisTargets() const override;

private:
    RadioCore& core_;
    // Not owned, and null until delegateTo runs; serviceUnreachable needs it set.
    Collaborators* work_ = nullptr;
};

} // namespace tessarune
