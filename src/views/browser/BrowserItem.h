#pragma once

#include "platform/Shared.h"

#include <QPointF>
#include <QString>

namespace tessarune {

class Engine;
class RadioCore;
class SynchroMedias;
struct AmbianceItem;
struct CCFavorisItem;
struct CCModelGroupeItem;
struct Radio;

/// A record as the home browser offers it: what its card shows, and what the card's controls do. Everything is read
/// from the record at the moment of asking. What a kind of record lacks is empty, or does nothing.
class BrowserItem {
public:
    virtual ~BrowserItem() = default;

    /// The stored name, in which the search looks.
    virtual QString name() const = 0;
    /// A radio has none: its picture bears its name.
    virtual QString caption() const { return name(); }
    virtual QString picture() const = 0;
    /// Whether it is, or stands for, the default programme.
    virtual bool isDefault() const { return false; }
    virtual bool isOnTopList() const { return false; }
    /// Tells the hours to which a radio is limited.
    virtual QString restriction() const { return {}; }
    /// Names the track that an ambiance was made from.
    virtual QString origin() const { return {}; }

    virtual bool isFavourite() const = 0;
    virtual void setFavourite(bool add) const = 0;
    virtual void play() const = 0;
    virtual void showInfo() const {}
    virtual void edit(QPointF /*touch*/) const {}
    /// What to ask before `remove`.
    virtual QString removalWarning() const { return {}; }
    virtual void remove() const {}

    /// Its rank among the items that its section shows.
    int place = 0;

protected:
    explicit BrowserItem(Engine& engine) : engine_(engine) {}

    RadioCore& core() const;
    const SynchroMedias& pictures() const;

private:
    Engine& engine_;
};

Shared<BrowserItem> favouriteItem(Engine& engine, const Shared<CCFavorisItem>& favourite);
Shared<BrowserItem> suggestionItem(Engine& engine, const Shared<Radio>& radio);
Shared<BrowserItem> genreItem(Engine& engine, const Shared<Radio>& radio);
Shared<BrowserItem> ruziziItem(Engine& engine, const Shared<Radio>& ruzizi);
Shared<BrowserItem> ambianceItem(Engine& engine, const Shared<AmbianceItem>& ambiance);
Shared<BrowserItem> gridItem(Engine& engine, const Shared<CCModelGroupeItem>& grid);

} // namespace tessarune
