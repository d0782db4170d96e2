#pragma once

#include "controllers/RadioCore.h"
#include "controllers/core/PlaylistScheduler.h"

namespace tessarune {

/// Starts what the shop chooses to hear. A choice plays nothing itself: it is stored with the account, the hour's
/// playlist is asked for anew, and the track that plays gives way.
class PlayModes {
public:
    /// A play mode other than the grid.
    struct Basic {
        const char* mode;
        /// For the console.
        const char* operation;
        /// How a request names such a source; null when the service learns of it only through the stored mode.
        const char* radioKind;
    };
    static constexpr Basic SUGGESTION{RadioCore::MODE_PLAY_SUGGESTION, "playSuggestion", "suggestion"};
    static constexpr Basic GENRE{RadioCore::MODE_PLAY_GENRE, "playGenre", "genre"};
    static constexpr Basic RUZIZI{RadioCore::MODE_PLAY_RUZIZI, "playRuZizi", nullptr};
    static constexpr Basic AMBIANCE{RadioCore::MODE_PLAY_AMBIANCE, "playAmbiance", nullptr};

    PlayModes(const CoreContext& context, PlaylistScheduler& playlists)
        : core_(context.core), platform_(context.platform), player_(context.player), playlists_(playlists) {}

    void playBasic(const Basic& basic, int id, bool start);
    void playGrid(const CCModelGroupeItem& grid, bool start);
    void playMedia(const Record& media);
    void restart(const PlaylistWish& wish, bool skip);
    void stopAll();

    void saveLastPlayed(int id, const QString& mode);
    bool isDatedGridToday() const;

private:
    RadioCore& core_;
    const Platform& platform_;
    Boxplay& player_;
    PlaylistScheduler& playlists_;
};

} // namespace tessarune
