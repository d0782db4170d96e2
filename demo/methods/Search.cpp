#include "demo/methods/Methods.h"

namespace tessarune::demo {
namespace {

constexpr int SHEET_NAMES = 5;

/// In lower case and without accents, as the database compares.
QString folded(const QString& text) {
    return text.normalized(QString::NormalizationForm_D).toLower().removeIf([](QChar c) { return c.isMark(); });
}

bool hasWords(const Track& track, const QStringList& words) {
    const QString tags = words.isEmpty() ? QString() : folded(track.title + ' ' + track.artist + ' ' + track.album);
    return std::ranges::all_of(words, [&](const QString& word) { return tags.contains(word); });
}

/// The values that a tag takes among the tracks, the most frequent first.
QStringList valuesIn(const Tracks& tracks, const auto& tag) {
    QStringList all;
    for (const Track* track : tracks)
        all.append(std::invoke(tag, *track));
    all.removeAll(QString());
    QStringList values = all;
    values.removeDuplicates();
    std::ranges::stable_sort(values, std::greater(), [&](const QString& value) { return all.count(value); });
    return values;
}

/// `duree1` and `duree2` are the shortest and the longest length, in minutes.
Record findMP3(Context& context, const Value& request) {
    TrackFilter filter{.styles = valuesOf(request["style"]),
                       .tempos = valuesOf(request["tempo"]),
                       .sexes = valuesOf(request["sexe"]),
                       .langues = valuesOf(request["langues"]),
                       .years = valuesOf(request["years"]),
                       .hitsOnly = request["hit"].isTruthy()};
    if (filter.tempos.contains("downtempo")) // the finder has one box for both slow tempos
        filter.tempos.append("lovetempo");
    const QStringList words = folded(request["find"].toText()).split(' ', Qt::SkipEmptyParts);
    const int shortest = request["duree1"].toInt();
    const int longest = request["duree2"].toInt();

    Tracks found = context.catalogue.tracks(filter);
    found.removeIf([&](const Track* track) {
        const double minutes = track->duration / 60.0;
        return !hasWords(*track, words) || (track->sensitive && !flag(request["sensible_en"])) || minutes < shortest ||
               (longest != 0 && minutes > longest);
    });
    const QSet<int> blacklist = context.blacklistOf(request["clientid"]);
    return {{"result", listOf(found, [&](const Track* track) { return marked(context.media(*track), blacklist); })}};
}

Record findMP3Blacklist(Context& context, const Value& entries) {
    ValueList found;
    for (const Value& entry : entries.toList()) {
        const Record media = context.media(entry["med_id"]);
        if (!media.isEmpty() && !found.contains(media))
            found.append(media);
    }
    return {{"result", found}};
}

Record listFiltersForStyle(Context& context, const Value& request) {
    const Tracks tracks = context.catalogue.tracks({valuesOf(request["style"])});
    QStringList years =
        valuesIn(tracks, [](const Track& track) { return track.year ? QString::number(track.year) : QString(); });
    years.sort();
    return {{"result", Record{{"ensemble", listOf(valuesIn(tracks, &Track::ensemble))},
                              {"sexe", listOf(valuesIn(tracks, &Track::sexe))},
                              {"tempo", listOf(valuesIn(tracks, &Track::tempo))},
                              {"hit", QString::number(std::ranges::count(tracks, true, &Track::hit))},
                              {"langue", listOf(valuesIn(tracks, &Track::langue))},
                              {"annee", listOf(years)}}}};
}

Record listGenresForStyle(Context& context, const Value& request) {
    return {{"result", listOf(valuesIn(context.catalogue.tracks({valuesOf(request["style"])}), &Track::genre))}};
}

Record getInfosRadio(Context& context, const Value& form, const Value& shop) {
    const Record radio = required(context.db.radios.find(form["id"]), "radio");
    const Tracks tracks = context.catalogue.tracks({valuesOf(radio["RAD_STYLES"])});
    int duration = 0;
    for (const Track* track : tracks)
        duration += track->duration;
    const auto leading = [&](QString Track::*tag) { return valuesIn(tracks, tag).mid(0, SHEET_NAMES); };
    return {{"result", Record{{"radio", context.radio(radio, shop["activity"])},
                              {"count", QString::number(tracks.size())},
                              {"duration", QString::number(duration)},
                              {"tendances", leading(&Track::genre).join(", ")},
                              {"langues", leading(&Track::langue).join(", ")},
                              {"tempo", leading(&Track::tempo).join(", ")},
                              {"artistes", leading(&Track::artist).join(',')}}}};
}

} // namespace

Methods searchMethods() {
    return {
        {"findMP3", findMP3},
        {"findMP3Blacklist", findMP3Blacklist},
        {"listFiltersForStyle", listFiltersForStyle},
        {"listGenresForStyle", listGenresForStyle},
        {"getInfosRadio", getInfosRadio},
    };
}

} // namespace tessarune::demo
