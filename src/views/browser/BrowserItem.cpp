/*
 * Adapts each kind of record to the one interface that the browser's cards use. The factory
 * functions at the end pick the class and return it as a BrowserItem, so callers do not see the
 * concrete types. An item holds a shared record: questions are answered from it and the account,
 * pictures come from the engine's picture store, and actions are passed on to the core. A
 * favourite differs from the rest, as its record refers to another by id and the item works out
 * which kind it stands for.
 */
#include "views/browser/BrowserItem.h"

#include "controllers/Engine.h"
#include "controllers/RadioCore.h"
#include "controllers/SynchroMedias.h"
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/Radio.h"

namespace tessarune {
namespace {

/// The three ids of a favourite, of which a record fills in its own.
struct FavouriteIds {
    // Zero means that the id is not given, so an item names just its own: {.amb_id = 7} passes 7,
    // 0, 0.
    int amb_id = 0, rad_id = 0, modgrp_id = 0;
};

// Holds what the items share: the record, kept alive for as long as the item, and the way to the
// account.
template <class T>
class ItemOf : public BrowserItem {
public:
    ItemOf(Engine& engine, Shared<T> record) : BrowserItem(engine), record_(std::move(record)) {}

protected:
    void changeFavourite(bool add, FavouriteIds ids, const QString& type) const {
        // The local copy keeps the account alive through the call. Without an account the request
        // is dropped.
        if (const Shared<CCConfig> account = core().cconfig)
            account->setFavorisFor(add, ids.amb_id, ids.rad_id, ids.modgrp_id, type);
    }
    // Takes the account's test as a member pointer, so each kind of item brings its own; without
    // an account nothing is marked. It looks up the record's own id, which is why a favourite,
    // whose target ids are other fields, does not use it.
    bool isMarked(bool (CCConfig::*test)(int) const) const {
        return core().cconfig && std::invoke(test, core().cconfig, record_->id);
    }

    const Shared<T> record_;
};

QString usedByGridWarning(const QString& opening, const QString& grid, const QString& question) {
    // An opening "Used by", a grid displayed as "Evening" and a question "Delete it?" give "Used
    // by Evening", a line break, then "Delete it?".
    return opening + ' ' + displayLabel(grid) + '\n' + question;
}

class RadioItem : public ItemOf<Radio> {
public:
    using ItemOf::ItemOf;

    QString name() const override { return record_->name; }
    bool isFavourite() const override { return isMarked(&CCConfig::isRadFavoris); }
};

// One class for suggestions and genres, since they share the record type; isGenre_ chooses the
// favourite type and the play call, and is passed on to the info window.
class CatalogueRadioItem final : public RadioItem {
public:
    CatalogueRadioItem(Engine& engine, const Shared<Radio>& radio, bool isGenre)
        : RadioItem(engine, radio), isGenre_(isGenre) {}

    QString caption() const override { return {}; }
    QString picture() const override { return pictures().getSuggestionPath300x170(*record_); }
    bool isOnTopList() const override { return record_->toplist_en; }
    QString restriction() const override {
        if (!record_->isRadRestriction())
            return {};
        // With start 22 and end 6 the hours read "22h" and "6h", each after its translated text.
        // The single arg call fills all four places in one pass, so a percent sign in a
        // translation is not taken for a place.
        return QString("%1 %2h %3 %4h")
            .arg(qtTrId("info_restriction1"), QString::number(record_->start), qtTrId("info_restriction2"),
                 QString::number(record_->end));
    }

    void setFavourite(bool add) const override {
        changeFavourite(add, {.rad_id = record_->id},
                        isGenre_ ? CCFavorisItem::TYPE_GENRE : CCFavorisItem::TYPE_SUGGESTION);
    }
    void play() const override { isGenre_ ? core().playGenre(*record_) : core().playSuggestion(*record_); }
    void showInfo() const override { core().showPopRadioInfo(record_, isGenre_); }

private:
    const bool isGenre_;
};

class RuziziItem final : public RadioItem {
public:
    using RadioItem::RadioItem;

    QString picture() const override { return pictures().getRuziziPath300x170(record_->picnum); }

    void setFavourite(bool add) const override {
        changeFavourite(add, {.rad_id = record_->id}, CCFavorisItem::TYPE_RUZIZI);
    }
    void play() const override { core().playRuZizi(*record_); }
    void edit(QPointF) const override { core().RuZiziEdit(record_); }
    QString removalWarning() const override {
        // An empty text means that no grid uses the ruzizi; otherwise it is the grid's label, and
        // the longer warning names it.
        const QString grid = core().isRadioInGrid(*record_);
        return grid.isEmpty() ? qtTrId("ruzizi_warning_del_ruzizi")
                              : usedByGridWarning(qtTrId("ruzizi_warning_del_ruzizi_grid"), grid,
                                                  qtTrId("ruzizi_warning_del_ruzizi_grid2"));
    }
    void remove() const override { core().RuziziDel(record_); }
};

class ShopAmbianceItem final : public ItemOf<AmbianceItem> {
public:
    using ItemOf::ItemOf;

    QString name() const override { return record_->label; }
    QString picture() const override { return pictures().getAmbiancePath300x170(record_->picnum); }
    QString origin() const override {
        if (!isFromTrack())
            return {};
        return qtTrId("all_ambiance_from_title") + ' ' + record_->from_med_str + " - " + record_->from_med_artist;
    }

    bool isFavourite() const override { return isMarked(&CCConfig::isAmbFavoris); }
    void setFavourite(bool add) const override {
        changeFavourite(add, {.amb_id = record_->id}, CCFavorisItem::TYPE_AMBIANCE);
    }
    void play() const override { core().playAmbiance(*record_); }
    void edit(QPointF touch) const override {
        // An ambiance made from a track opens the small editor at the touch; for another the touch
        // is dropped.
        isFromTrack() ? core().AmbianceEditMini(touch, record_) : core().AmbianceEdit(record_);
    }
    QString removalWarning() const override {
        const QString grid = core().isAmbianceInGrid(*record_);
        return grid.isEmpty() ? qtTrId("ambiance_warning_del_ambiance")
                              : usedByGridWarning(qtTrId("ambiance_warning_del_ambiance_grid"), grid,
                                                  qtTrId("ambiance_warning_del_ambiance_grid2"));
    }
    void remove() const override { core().AmbianceDel(record_); }

private:
    // A track id of zero marks an ambiance that was not made from a track; both origin() and
    // edit() go by this.
    bool isFromTrack() const { return record_->from_med_id != 0; }
};

class GridItem final : public ItemOf<CCModelGroupeItem> {
public:
    using ItemOf::ItemOf;

    QString name() const override { return record_->label; }
    QString caption() const override { return displayLabel(name()); }
    QString picture() const override { return pictures().getGridPath300x170(record_->picnum); }
    // Tests the stored label, not the caption, which displayLabel may have changed for show.
    bool isDefault() const override { return isDefaultLabel(name()); }

    bool isFavourite() const override { return isMarked(&CCConfig::isGridFavoris); }
    void setFavourite(bool add) const override {
        changeFavourite(add, {.modgrp_id = record_->id}, CCFavorisItem::TYPE_GRID);
    }
    void play() const override { core().playGrid(*record_); }
    void edit(QPointF) const override { core().GridEdit(record_); }
    QString removalWarning() const override { return qtTrId("grid_warning_del_grid"); }
    void remove() const override { core().GridDel(record_); }
};

// Stands for a record of another kind, known by whichever of the three ids is not zero. A radio id
// needs the type as well, since suggestions, genres and ruzizis all use it.
class FavouriteItem final : public ItemOf<CCFavorisItem> {
public:
    using ItemOf::ItemOf;

    QString name() const override { return record_->label; }
    QString caption() const override { return isCatalogueRadio() ? QString() : name(); }
    bool isDefault() const override { return isDefaultLabel(caption()); }
    QString picture() const override {
        // The order of the tests decides: a grid id wins over an ambiance id, and both over a
        // radio. With no match the picture is empty.
        if (record_->modgrp_id != 0)
            return pictures().getGridPath300x170(record_->pic);
        if (record_->amb_id != 0)
            return pictures().getAmbiancePath300x170(record_->pic);
        if (isRadio(CCFavorisItem::TYPE_RUZIZI))
            return pictures().getRuziziPath300x170(record_->pic);
        if (!isCatalogueRadio())
            return {};
        // The picture store asks for a Radio and the favourite has just the id, so a temporary one
        // carries it.
        Radio bare;
        bare.id = record_->rad_id;
        return pictures().getSuggestionPath300x170(bare);
    }

    bool isFavourite() const override { return true; }
    void setFavourite(bool add) const override {
        // Each id goes in its own call, together with the type stored in the favourite.
        if (record_->rad_id != 0)
            changeFavourite(add, {.rad_id = record_->rad_id}, record_->type);
        if (record_->amb_id != 0)
            changeFavourite(add, {.amb_id = record_->amb_id}, record_->type);
        if (record_->modgrp_id != 0)
            changeFavourite(add, {.modgrp_id = record_->modgrp_id}, record_->type);
    }
    // Plays by id, as the record itself is not at hand. With rad_id 12, the genre type and the
    // other ids zero, the call is playGenreId(12).
    void play() const override {
        if (isRadio(CCFavorisItem::TYPE_SUGGESTION))
            core().playSuggestionId(record_->rad_id);
        if (isRadio(CCFavorisItem::TYPE_GENRE))
            core().playGenreId(record_->rad_id);
        if (isRadio(CCFavorisItem::TYPE_RUZIZI))
            core().playRuziziId(record_->rad_id);
        if (record_->amb_id != 0)
            core().playAmbianceId(record_->amb_id);
        if (record_->modgrp_id != 0)
            core().playGridId(record_->modgrp_id);
    }

private:
    bool isRadio(const char* type) const { return record_->rad_id != 0 && record_->type == type; }
    bool isCatalogueRadio() const {
        return isRadio(CCFavorisItem::TYPE_SUGGESTION) || isRadio(CCFavorisItem::TYPE_GENRE);
    }
};

} // namespace

RadioCore& BrowserItem::core() const {
    return engine_.core();
}

const SynchroMedias& BrowserItem::pictures() const {
    return engine_.pictures();
}

Shared<BrowserItem> favouriteItem(Engine& engine, const Shared<CCFavorisItem>& favourite) {
    return std::make_shared<FavouriteItem>(engine, favourite);
}

Shared<BrowserItem> suggestionItem(Engine& engine, const Shared<Radio>& radio) {
    return std::make_shared<CatalogueRadioItem>(engine, radio, false);
}

Shared<BrowserItem> genreItem(Engine& engine, const Shared<Radio>& radio) {
    // True makes it a genre; this flag is all that sets it apart from a suggestion.
    return std::make_shared<CatalogueRadioItem>(engine, radio, true);
}

Shared<BrowserItem> ruziziItem(Engine& engine, const Shared<Radio>& ruzizi) {
    return std::make_shared<RuziziItem>(engine, ruzizi);
}

Shared<BrowserItem> ambianceItem(Engine& engine, const Shared<AmbianceItem>& ambiance) {
    return std::make_shared<ShopAmbianceItem>(engine, ambiance);
}

Shared<BrowserItem> gridItem(Engine& engine, const Shared<CCModelGroupeItem>& grid) {
    return std::make_shared<GridItem>(engine, grid);
}

} // namespace tessarune
