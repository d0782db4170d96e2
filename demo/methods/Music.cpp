/*
 * Fills a playlist's time with tracks for a radio, an ambiance or a RuZizi. Each source becomes
 * one or more rotations, filtered by the blacklist and usually shuffled, and `fill` draws from
 * them until the wanted seconds are reached. The request's exclusions do not remove tracks but put
 * them at the end of a shuffled rotation, so that a small catalogue can still fill the time. The
 * chooser keeps a reference to the context, which must outlive it.
 */
#include "demo/methods/Music.h"

#include "demo/data/Calendar.h"
#include "demo/methods/Methods.h"

#include <QRandomGenerator>

namespace tessarune::demo {
namespace {

/// Where each page of a list starts: a page ends with the track that completes an hour.
QList<qsizetype> pageStarts(const Tracks& tracks) {
    QList<qsizetype> starts{0};
    int seconds = 0;
    for (qsizetype i = 0; i < tracks.size(); ++i) {
        // Tested before the track is added, so no page starts past the end: tracks of 1800, 1900
        // and 200 seconds give the starts 0 and 2.
        if (seconds >= HOUR_SECONDS) {
            starts.append(i);
            seconds = 0;
        }
        seconds += tracks[i]->duration;
    }
    return starts;
}

} // namespace

/// Tracks that are taken in turn, round and round.
struct MusicChooser::Rotation {
    Tracks tracks;
    /// How many can be taken before one has been heard lately.
    qsizetype fresh = std::numeric_limits<qsizetype>::max();
    int share = 1;
    QString style;
    qsizetype taken = 0;

    /// The rotation that is furthest behind its share comes next.
    double lead() const { return (double(taken) + 0.5) / share; }
};

MusicChooser::MusicChooser(const Context& context, const Record& account, const Value& request)
    : context_(context), blacklist_(context.blacklistOf(account["CCC_CLIENTID"])),
      sensitiveAllowed_(flag(account["CCC_SENSIBLE_EN"])),
      wanted_(std::clamp(request["wanted_duration"].toInt(), 0, 2 * HOUR_SECONDS)),
      lastPage_(std::max(request["page_ruzizi"].toInt(), 0)) {
    if (wanted_ == 0)
        wanted_ = HOUR_SECONDS;
    for (const Value& id : request["exclusion_med_ids"].toList())
        excluded_.append(id.toInt());
}

Music MusicChooser::ofRadio(const Record& radio) const {
    return fill({shuffled(allowed(context_.catalogue.tracks({valuesOf(radio["RAD_STYLES"])})))});
}

Music MusicChooser::ofAmbiance(const Record& ambiance) const {
    QList<Rotation> rotations;
    QStringList emptyLines;
    for (const Record& line : context_.db.ambianceLines.where({{"AMOB_AMB_ID", ambiance["AMB_ID"]}})) {
        Rotation rotation = shuffled(allowed(context_.catalogue.tracks(filterOfLine(line))));
        rotation.share = line["AMOB_PERCENT"].toInt();
        rotation.style = text(line, "AMOB_STYLE");
        rotations.append(rotation);
        if (rotation.tracks.isEmpty())
            emptyLines.append(text(line, "AMOB_LABEL"));
    }
    Music music = fill(rotations);
    music.emptyLines = emptyLines;
    return music;
}

Music MusicChooser::ofRuzizi(const Record& ruzizi) const {
    Tracks tracks;
    for (const Record& entry : tracksOfRuzizi(context_.db, ruzizi["RAD_ID"])) {
        const Track* track = context_.catalogue.track(entry["PL_MED_ID"].toInt());
        // `pageStarts` and `fill` read through these pointers, so ids unknown to the catalogue
        // must be dropped here.
        if (track && !blacklist_.contains(track->id))
            tracks.append(track);
    }
    if (ruzizi["RAD_PLAYMODE"] == "shuffle")
        return fill({shuffled(tracks)});

    const QList<qsizetype> starts = pageStarts(tracks);
    // The request's page counts from 1 and this index from 0, so page 1 leads on to the second
    // page; after the last page the list starts over.
    const int index = lastPage_ < starts.size() ? lastPage_ : 0;
    std::ranges::rotate(tracks, tracks.begin() + starts[index]);
    Music music = fill({Rotation{tracks}});
    music.page = index + 1;
    return music;
}

Tracks MusicChooser::allowed(Tracks tracks) const {
    tracks.removeIf([this](const Track* track) {
        return blacklist_.contains(track->id) || (track->sensitive && !sensitiveAllowed_);
    });
    return tracks;
}

MusicChooser::Rotation MusicChooser::shuffled(Tracks tracks) const {
    std::ranges::shuffle(tracks, context_.random);
    const auto heard =
        std::ranges::stable_partition(tracks, [this](const Track* track) { return !excluded_.contains(track->id); });
    // `excluded_` is newest first, so a descending index puts the track heard longest ago in
    // front: with 7 and 3 excluded, in that order, 3 comes before 7.
    std::ranges::sort(heard, std::greater(), [this](const Track* track) { return excluded_.indexOf(track->id); });
    return {.tracks = tracks, .fresh = tracks.size() - std::ssize(heard)};
}

Music MusicChooser::fill(QList<Rotation> rotations) const {
    // A share of 0 would make `lead` divide by zero, and an empty rotation would do the same to
    // the remainder below.
    rotations.removeIf([](const Rotation& rotation) { return rotation.tracks.isEmpty() || rotation.share <= 0; });
    Music music;
    for (int seconds = 0; seconds < wanted_ && !rotations.isEmpty();) {
        // With shares 3 and 1 the leads start at 0.17 and 0.5, and the first four tracks come from
        // A, A, B and A; on a tie the earlier rotation wins.
        Rotation& next = *std::ranges::min_element(rotations, {}, &Rotation::lead);
        music.ranOut |= next.taken >= next.fresh;
        const Track* track = next.tracks[next.taken++ % next.tracks.size()];
        music.entries.append({track, next.style});
        seconds += track->duration;
    }
    return music;
}

} // namespace tessarune::demo
