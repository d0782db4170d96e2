/*
 * Describes the sections of the home screen in one fixed table and looks a section up by its mode.
 * Each row joins plain data, such as icon, text keys and QML type names, with a function that
 * reads the section's list from the core and wraps its records as browser items. Some rows also
 * carry a function that opens the window for adding a record. The rows hold functions rather than
 * lists, so each call of content sees the list as it is at that moment.
 */
#include "views/browser/BrowserSection.h"

#include "controllers/Engine.h"
#include "controllers/RadioCore.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "views/base/WindowStack.h"
#include "views/browser/BrowserItem.h"
#include "views/popups/ambiance/PopAmbianceAddPresenter.h"
#include "views/popups/grid/PopGridAddPresenter.h"
#include "views/popups/ruzizi/PopRuziziAddPlaylistPresenter.h"

namespace tessarune {
namespace {

using Content = BrowserSection::Content;

// Makes one item per record, in the order of the list. makeItem is one of the factories from
// BrowserItem.h and decides the kind of item; it must accept a record of type T.
template <class T>
Content contentOf(Engine& engine, const ObservableList<T>& list, auto makeItem) {
    // The content points at the live list without owning it, so the list must outlive that
    // pointer. The items are a snapshot: a record added later shows up only in a new content.
    Content content{&list, {}};
    content.items.reserve(list.size());
    for (const Shared<T>& record : list)
        content.items.append(makeItem(engine, record));
    return content;
}

Content favourites(Engine& engine) {
    const Shared<CCConfig>& account = engine.core().cconfig;
    // Without an account the result has a null list and no items, so a caller must test list
    // before using it.
    return account ? contentOf(engine, account->favoris_list, favouriteItem) : Content();
}

Content suggestions(Engine& engine) {
    return contentOf(engine, engine.core().listSuggestionsHourly, suggestionItem);
}

Content genres(Engine& engine) {
    return contentOf(engine, engine.core().listRadiosGenre, genreItem);
}

Content ruzizis(Engine& engine) {
    // The list goes through the same template as suggestions and genres; the factory named here is
    // what makes these ruzizi items.
    return contentOf(engine, engine.core().listRuZizis, ruziziItem);
}

Content ambiances(Engine& engine) {
    return contentOf(engine, engine.core().listAmbiances, ambianceItem);
}

Content grids(Engine& engine) {
    // The grids hang on cc_models, which must be set before this section's content is asked for.
    return contentOf(engine, engine.core().cc_models->lstModelsGroupes, gridItem);
}

// Gives the member template of WindowStack the plain signature that openAddWindow needs, one
// function for each window type. The returned reference can be dropped, as the stack owns the
// window.
template <class Window>
void open(WindowStack& windows) {
    windows.open<Window>();
}

} // namespace

const BrowserSection& BrowserSection::of(const QString& mode) {
    // Built once, on the first call, and kept until the program ends, so the references handed out
    // stay valid. QT_TRID_NOOP only marks an id for translation and leaves it as it is; the text
    // has to be looked up where it is shown. The first three sections set neither addKey nor
    // openAddWindow, so the pointer is null there and must be tested before a call.
    static const BrowserSection SECTIONS[] = {{.mode = MODE_FAVORIS,
                                               .iconName = "favoris28x28_off",
                                               .titleKey = QT_TRID_NOOP("all_mes_favoris"),
                                               .infoKey = QT_TRID_NOOP("info_favoris"),
                                               .emptyKey = QT_TRID_NOOP("browser_no_favourites"),
                                               .stripItemType = "HBrowserItemFavorisListRenderer",
                                               .tileType = "HBrowserThumbFavoris",
                                               .content = favourites},
                                              {.mode = MODE_SUGGESTIONS,
                                               .iconName = "ico_suggestions",
                                               .titleKey = QT_TRID_NOOP("all_nos_suggestions"),
                                               .infoKey = QT_TRID_NOOP("info_suggestion"),
                                               .emptyKey = QT_TRID_NOOP("browser_no_radios"),
                                               .stripItemType = "HBrowserItemSuggestionListRenderer",
                                               .tileType = "HBrowserThumbSuggestion",
                                               .content = suggestions},
                                              {.mode = MODE_GENRES,
                                               .iconName = "ico_genres",
                                               .titleKey = QT_TRID_NOOP("all_nos_genres"),
                                               .infoKey = QT_TRID_NOOP("info_genre"),
                                               .emptyKey = QT_TRID_NOOP("browser_no_radios"),
                                               .stripItemType = "HBrowserItemGenreListRenderer",
                                               .tileType = "HBrowserThumbGenre",
                                               .content = genres},
                                              {.mode = MODE_RUZIZI,
                                               .iconName = "createplaylist24x24",
                                               .titleKey = QT_TRID_NOOP("menu_ruzizi"),
                                               .infoKey = QT_TRID_NOOP("info_ruzizi"),
                                               .emptyKey = QT_TRID_NOOP("browser_no_ruzizis"),
                                               .stripItemType = "HBrowserItemRuZiziListRenderer",
                                               .tileType = "HBrowserThumbRuZizi",
                                               .content = ruzizis,
                                               .addKey = QT_TRID_NOOP("all_add_ruzizi"),
                                               .openAddWindow = open<PopRuziziAddPlaylistPresenter>},
                                              {.mode = MODE_AMBIANCES,
                                               .iconName = "ambiances",
                                               .titleKey = QT_TRID_NOOP("menu_ambiance"),
                                               .infoKey = QT_TRID_NOOP("info_ambiance"),
                                               .emptyKey = QT_TRID_NOOP("browser_no_ambiances"),
                                               .stripItemType = "HBrowserItemAmbiancesListRenderer",
                                               .tileType = "HBrowserThumbAmbiances",
                                               .content = ambiances,
                                               .addKey = QT_TRID_NOOP("all_add_ambiances"),
                                               .openAddWindow = open<PopAmbianceAddPresenter>},
                                              {.mode = MODE_GRIDS,
                                               .iconName = "ico_programmation",
                                               .titleKey = QT_TRID_NOOP("all_mes_programmes"),
                                               .infoKey = QT_TRID_NOOP("info_grille"),
                                               .emptyKey = QT_TRID_NOOP("browser_no_grids"),
                                               .stripItemType = "HBrowserItemGridsListRenderer",
                                               .tileType = "HBrowserThumbGrids",
                                               .content = grids,
                                               .addKey = QT_TRID_NOOP("all_add_programmes"),
                                               .openAddWindow = open<PopGridAddPresenter>}};
    // Compares mode with each row in turn; "ruzizi" passes three rows and stops at the fourth.
    const auto* found = std::ranges::find(SECTIONS, mode, &BrowserSection::mode);
    // There is no fallback section, so a new mode needs its row in the table before it is asked
    // for.
    Q_ASSERT(found != std::end(SECTIONS));
    return *found;
}

} // namespace tessarune
