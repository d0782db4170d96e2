#pragma once

#include "demo/methods/Context.h"

namespace tessarune::demo {

/// The music of one playlist. The catalogue is small, so every source goes round its tracks until the time is filled.
struct Music {
    struct Entry {
        const Track* track;
        /// The style of the ambiance line that drew it.
        QString style;
    };

    QList<Entry> entries;
    /// Tracks had to be taken that the player had excluded, or taken twice.
    bool ranOut = false;
    /// The page of a RuZizi, counted from 1.
    int page = 0;
    /// The lines of an ambiance that no track fits.
    QStringList emptyLines;
};

/// Chooses the music for a playlist request. Never a blacklisted track.
class MusicChooser {
public:
    MusicChooser(const Context& context, const Record& account, const Value& request);

    /// Shuffled, the tracks that the player excludes last.
    Music ofRadio(const Record& radio) const;
    /// As radios, one for each line, taking turns by their shares.
    Music ofAmbiance(const Record& ambiance) const;
    /// In its order, an hour to a page, from the page after the request's; or shuffled like a radio.
    Music ofRuzizi(const Record& ruzizi) const;

private:
    struct Rotation;

    Tracks allowed(Tracks tracks) const;
    Rotation shuffled(Tracks tracks) const;
    Music fill(QList<Rotation> rotations) const;

    const Context& context_;
    QSet<int> blacklist_;
    bool sensitiveAllowed_;
    /// Newest first.
    QList<int> excluded_;
    int wanted_;
    int lastPage_;
};

} // namespace tessarune::demo
