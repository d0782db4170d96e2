#pragma once

#include <optional>

namespace tessarune {

struct QueueItem;

/// All that `Boxplay` asks of the core. Nothing is asked while the player is being built.
class PlayerHost {
public:
    /// What the player needs to know of the playlist of the hour.
    struct HeldPlaylist {
        /// In seconds.
        double total_duration = 0;
        int page_ruzizi = 0;
    };

    virtual ~PlayerHost() = default;

    /// The core's `current_vol_master`.
    virtual double masterVolume() const = 0;
    /// The core's `isInternetUp`.
    virtual bool isServiceReachable() const = 0;
    /// The core's `isCheckingGateway`.
    virtual bool isGatewayCheckRunning() const = 0;
    /// The core's `isSecoursMode`.
    virtual bool isFallbackOn() const = 0;
    virtual bool isTimeInOpenHour() const = 0;
    /// The core's `playlistActual`, when it holds one.
    virtual std::optional<HeldPlaylist> heldPlaylist() const = 0;

    virtual void setSecoursMode(bool on) = 0;
    virtual void secoursModeReload() = 0;
    /// A mandatory advertisement starts loading.
    virtual void trackPlay(const QueueItem& entry) = 0;
    /// Drops `playlistActual`, then calls `getPlaylist` with no grid and that RuZizi page.
    virtual void renewPlaylist(int page) = 0;
};

} // namespace tessarune
