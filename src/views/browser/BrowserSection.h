#pragma once

#include "platform/Shared.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

class BrowserItem;
class Engine;
class ListNotifier;
class WindowStack;

/// What sets one section of the home screen apart from the others.
struct BrowserSection {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString mode MEMBER mode CONSTANT)
    Q_PROPERTY(QString iconName MEMBER iconName CONSTANT)
    Q_PROPERTY(QString titleKey MEMBER titleKey CONSTANT)
    Q_PROPERTY(QString infoKey MEMBER infoKey CONSTANT)
    Q_PROPERTY(QString emptyKey MEMBER emptyKey CONSTANT)
    Q_PROPERTY(QString addKey MEMBER addKey CONSTANT)
    Q_PROPERTY(QString stripItemType MEMBER stripItemType CONSTANT)
    Q_PROPERTY(QString tileType MEMBER tileType CONSTANT)

public:
    static constexpr char MODE_FAVORIS[] = "favoris";
    static constexpr char MODE_SUGGESTIONS[] = "suggestions";
    static constexpr char MODE_GENRES[] = "genres";
    static constexpr char MODE_RUZIZI[] = "ruzizi";
    static constexpr char MODE_AMBIANCES[] = "ambiances";
    static constexpr char MODE_GRIDS[] = "grids";

    /// The section's shared list as it is now. Before a login there is no list of favourites.
    struct Content {
        const ListNotifier* list = nullptr;
        SharedList<BrowserItem> items;
    };

    /// `mode` is one of the six above.
    static const BrowserSection& of(const QString& mode);

    QString mode;
    QString iconName;
    QString titleKey, infoKey, emptyKey;
    /// The QML types of its cards.
    QString stripItemType, tileType;
    Content (*content)(Engine&) = nullptr;
    /// Only the sections of the shop's own records have these two.
    QString addKey = {};
    void (*openAddWindow)(WindowStack&) = nullptr;
};

} // namespace tessarune
