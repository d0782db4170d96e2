/*
 * Lists the sources of the chosen tab that the programme does not hold, narrowed by search text
 * and favourites. Tab, text and favourites choice live in the editor's shared memory, so they
 * outlast this object. Changes of these, of the programme, of the account's configuration or of
 * the deleted elements end in rebuild(), which does nothing until setCcmgi() has given a
 * programme. add() turns a row into an unsaved element and hands it to whoever listens on events_.
 */
#include "views/popups/grid/PopGridAddElementPresenter.h"

#include "controllers/Engine.h"
#include "controllers/RadioCore.h"
#include "controllers/SynchroMedias.h"
#include "events/RadioEvents.h"
#include "models/AdminParamsItem.h"
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/Radio.h"
#include "views/base/NameSearch.h"

#include <set>

namespace tessarune {
namespace {

constexpr char TAB_SUGGESTION[] = "suggestion", TAB_RUZIZI[] = "ruzizi", TAB_AMBIANCE[] = "ambiance",
               TAB_GENRE[] = "genre";

/// The panel opens on the first. Without any other, the genres are offered whatever their own right.
QStringList offeredTabs(const AdminParamsItem& rights) {
    QStringList tabs;
    if (rights.has(AdminParamsItem::mode_basic_sug_en))
        tabs.append(TAB_SUGGESTION);
    if (rights.has(AdminParamsItem::mode_basic_ruzizi_en))
        tabs.append(TAB_RUZIZI);
    if (rights.has(AdminParamsItem::mode_basic_amb_en))
        tabs.append(TAB_AMBIANCE);
    if (rights.has(AdminParamsItem::radio_genres_en) || tabs.isEmpty())
        tabs.append(TAB_GENRE);
    return tabs;
}

/// Radios and ambiances are numbered apart, so the one is counted upwards and the other downwards.
qint64 sourceKey(const auto& source) {
    // Radio 5 has key 5 and ambiance 5 has key -5. The parameter is generic so that a tile's
    // Source and a programme's CCModelItem yield comparable keys.
    return source.amb_id != 0 ? -source.amb_id : source.rad_id;
}

} // namespace

PopGridAddElementPresenter::PopGridAddElementPresenter(Presenter* editor, GridEditorMemory& memory)
    : Presenter(editor), memory_(memory) {
    rows_.setKey([](const Source& source) { return sourceKey(source); });
    listen(RadioEvents::CC_MODEL_DELETED, &PopGridAddElementPresenter::rebuild);
    listen(RadioEvents::LOAD_ALL_PLAYER_CONFIG_RESULT, [this] {
        // The rights come first, since they can change the tab whose sources are listed. The
        // rebuild is still needed when the tab stays, as the sources or the right to favourites
        // may differ.
        applyRights();
        rebuild();
    });
    applyRights();
}

void PopGridAddElementPresenter::setTab(const QString& tab) {
    if (tab == memory_.tab)
        return;
    memory_.tab = tab;
    // The rows are emptied before the signal, so that its receivers never see the former tab's
    // sources under the new tab.
    rows_.setItems({});
    emit tabChanged();
    rebuild();
}

void PopGridAddElementPresenter::setSearch(const QString& text) {
    change(memory_.search, text, &PopGridAddElementPresenter::filterChanged);
    rebuild();
}

void PopGridAddElementPresenter::setFavouritesOnly(bool on) {
    change(memory_.favouritesOnly, on, &PopGridAddElementPresenter::filterChanged);
    rebuild();
}

void PopGridAddElementPresenter::setCcmgi(const CCModelGroupeItem& grid) {
    gridId_ = grid.id;
    rebuild();
}

void PopGridAddElementPresenter::add(int row) {
    const Shared<Source> source = rows_.at(row);
    if (!source)
        return;
    const auto element = std::make_shared<CCModelItem>();
    element->label = source->name;
    // gridId_ has a value here, because rows are filled only by rebuild(), which returns early
    // without one.
    element->modgrp_id = *gridId_;
    element->rad_id = source->rad_id;
    element->amb_id = source->amb_id;
    element->rad_type = source->rad_type;
    element->start = source->start;
    element->end = source->end;

    // The tile is taken out by hand and not through rebuild(), which would offer the source again
    // as long as the core's list lacks the new element.
    SharedList<Source> left = rows_.items();
    left.removeAt(row);
    rows_.setItems(left);
    events_.dispatch(RadioEvents::GRID_ADD_ELEMENT, element);
}

void PopGridAddElementPresenter::applyRights() {
    tabs_ = offeredTabs(*core().adminParams);
    // Without this right favouritesOnly() yields false, yet the stored choice is kept for when the
    // right returns. That is why filterChanged is emitted below as well.
    offersFavourites_ = core().adminParams->has(AdminParamsItem::favoris_en);
    emit rightsChanged();
    emit filterChanged();
    // Covers a memory that has no tab yet as well as a tab whose right is gone. offeredTabs()
    // returns at least one entry, which first() requires.
    if (!tabs_.contains(tab()))
        setTab(tabs_.first());
}

auto PopGridAddElementPresenter::sourcesOfTab() const -> QList<Source> {
    const SynchroMedias& pictures = engine().pictures();
    QList<Source> sources;
    const auto offer = [&](const Radio& radio, const char* type, const QString& picture) {
        // The values follow the order of Source's fields. The 0 for amb_id is what marks the
        // source as a radio.
        sources.append({radio.id, 0, radio.name, picture, type, radio.start, radio.end});
    };
    if (tab() == TAB_SUGGESTION) {
        for (const auto& radio : core().listRadiosForActivity)
            offer(*radio, Radio::TYPE_RADIO_TQ, pictures.getSuggestionPath300x170(*radio));
    } else if (tab() == TAB_GENRE) {
        for (const auto& radio : core().listRadiosGenre)
            offer(*radio, Radio::TYPE_RADIO_GENRE, pictures.getSuggestionPath300x170(*radio));
    } else if (tab() == TAB_RUZIZI) {
        for (const auto& ruzizi : core().listRuZizis)
            offer(*ruzizi, Radio::TYPE_RADIO_CLIENT, pictures.getRuziziPath300x170(ruzizi->picnum));
    } else {
        // Ambiances take the branch left over by the other tabs. Their rad_id is 0, and type,
        // start and end keep the defaults of Source.
        for (const auto& ambiance : core().listAmbiances)
            sources.append({0, ambiance->id, ambiance->label, pictures.getAmbiancePath300x170(ambiance->picnum)});
    }
    return sources;
}

void PopGridAddElementPresenter::rebuild() {
    if (!gridId_)
        return;
    // Starts with the keys the programme holds. If those are radio 12 and ambiance 5, the set is
    // {12, -5}: radio 5 is still offered, ambiance 5 is not.
    std::set<qint64> taken;
    for (const auto& element : core().cc_models->lstModels) {
        if (element->modgrp_id == *gridId_)
            taken.insert(sourceKey(*element));
    }

    // Without a configuration nothing counts as a favourite, so the favourites filter then leaves
    // an empty list.
    const auto isFavourite = [account = core().cconfig](const Source& source) {
        return account &&
               (source.amb_id != 0 ? account->isAmbFavoris(source.amb_id) : account->isRadFavoris(source.rad_id));
    };
    const NameSearch wanted(search());
    SharedList<Source> offered;
    for (const Source& source : sourcesOfTab()) {
        // insert() reports false both for a source the programme holds and for one met earlier in
        // this tab, so a source listed twice gets one tile.
        const bool isNew = taken.insert(sourceKey(source)).second;
        if (isNew && wanted.keeps(source.name) && (!favouritesOnly() || isFavourite(source)))
            offered.append(std::make_shared<Source>(source));
    }
    rows_.setItems(offered);
}

} // namespace tessarune
