/*
 * Holds the fixed lists of choices as rows of a label and a value, and the functions that derive,
 * filter or search such rows. Most lists go through `rows`, which uses one text for both parts.
 * The constants are filled during static initialisation, so the initialiser of a global in another
 * source file cannot count on finding them ready.
 */
#include "helpers/Constants.h"

#include "helpers/Tools.h"
#include "platform/settings/Settings.h"

namespace tessarune::Constants {
namespace {

/// Rows whose label is their value.
template <class Row = PickItem>
QList<Row> rows(std::initializer_list<QString> words) {
    // Each row is built from a PickItem, so the same body serves plain PickItem lists and the
    // ActivityItem list.
    QList<Row> list;
    for (const QString& word : words)
        list.append(Row{PickItem{word, word}});
    return list;
}

} // namespace

// Here the two texts of a row differ in accents and capitals, which `rows` cannot express. The
// first row is an empty choice.
const PickList dp_type_creneau{{"", ""},
                               {"Créneau Pubs", "creneau pubs"},
                               {"Créneau Messages", "creneau messages"},
                               {"Créneau Jingles", "creneau jingles"},
                               {"Créneau MyTessarune/TV", "creneau mytessarune"}};

// A function, not a constant, because the rows depend on the settings passed in. QUrl reduces
// `urlWeb` to its host, dropping scheme, port and path; an address written without a scheme has no
// host for QUrl and would give an empty row.
PickList dp_server(const Settings& settings) {
    return rows({settings.serviceHost.host, QUrl(settings.urlWeb).host()});
}

// In this and the other lists made by `rows`, rewording an entry changes its value along with its
// label.
const PickList dp_tempo = rows({"lovetempo", "downtempo", "midtempo", "uptempo"});
const PickList dp_ensemble = rows({"instrumental", "vocal"});
const PickList dp_sexe = rows({"femme", "homme"});
const PickList dp_langue = rows({"anglais", "espagnol", "francais", "italien", "autre"});

const PickList dp_style = rows({"asia",      "mix",
                                "blues",     "classique",
                                "christmas", "dance",
                                "disco",     "divers",
                                "electro",   "funk",
                                "hip hop",   "house",
                                "jazz",      "latino",
                                "pop",       "rnb",
                                "rock",      "rythme & blues",
                                "soul",      "techno",
                                "trance",    "variété française",
                                "world",     "workout"});

// clang-format off
const PickList dp_genre = rows({
    "acid jazz", "afro beat", "ambient", "bachata", "blues", "bossa nova", "carnaval", "chillout", "cinema",
    "classique", "country", "dance", "dancefloor", "dance electro", "disco", "deep house", "deep tech", "dubstep",
    "electro", "electro club", "electro swing", "enfants", "fiesta", "flamenco", "folk", "funk", "funky", "gaming",
    "groove", "hard rock", "hip hop", "house", "jazz", "jazzy", "latino", "lounge", "love", "médieval", "merengue",
    "metal", "new deep", "new jack", "new wave", "noel", "nu disco", "oriental", "piano bar", "pop", "pop rock",
    "pop electro", "reggaeton", "rai", "rnb", "rock", "reggae", "rock alternatif", "salsa", "samba", "soul",
    "soulful house", "swing", "trap", "tropical", "urban", "variété française", "world", "zen", "zouk", "autres"});

// A leading underscore has a meaning here: `selectableActivities` leaves such entries out, while
// `findActivity` still searches them.
const QList<ActivityItem> dp_activity = rows<ActivityItem>({
    "_brellis_", "_quintar_", "_morsane_", "_plovadex_", "_tirrowe_", "_velmoor_", "_halvern_", "_caspilo_",
    "_norvessa_", "achat vente", "bar", "bien etre", "boulangerie", "centre de loisirs", "club de vacances",
    "coiffure", "commerce", "deco", "discotheque", "escalade", "esthetique", "fitness", "fleuriste", "hotellerie",
    "parking", "piscine", "pret a porter", "restauration", "shopping", "thalasso", "trampoline"});
// clang-format on

const PickList dp_recommande =
    rows({"Fitness Clubs", "Spa, soins du corps", "Boutiques", "Pub/Bar", "Etablissements de nuit", "Restaurants",
          "Hôtels", "Centres de loisirs", "Coiffure/Esthétique", "Parkings"});

// Filters a copy, so `dp_activity` stays whole: "bar" remains in the result, and a value that
// starts with an underscore is removed.
QList<ActivityItem> selectableActivities() {
    QList<ActivityItem> trades = dp_activity;
    trades.removeIf([](const ActivityItem& activity) { return activity.value.startsWith('_'); });
    return trades;
}

// `QList::value` returns a default-constructed item for an index outside the list, so an index
// such as -1 gives a blank activity instead of an invalid access.
ActivityItem findActivity(const QString& value) {
    return dp_activity.value(Tools::getIndexFromField(dp_activity, value, &ActivityItem::value));
}

} // namespace tessarune::Constants
