#pragma once

#include "support/screen/ScreenTest.h"

namespace tessarune::test {

/// The sections are named after their modes: "favoris", "suggestions", "genres", "ruzizi", "ambiances", "grids".
class BrowserTest : public ScreenTest {
protected:
    /// The card of the record of that stored name.
    static Target card(const char* section, const QString& name) {
        const auto matches = [name](const QQuickItem& item) {
            return item.objectName() == "card" && item.property("name") == name;
        };
        return Target("the card of " + name, matches).in(section);
    }

    /// The stored names of the records that have a card.
    QStringList cards(const char* section) {
        QStringList names;
        for (const QQuickItem* item : screen().items(named("card").in(section)))
            names.append(item->property("name").toString());
        return names;
    }

    /// Taps a control of the card, once the column shows it.
    void tap(const char* control, const char* section, const QString& name) {
        scrollTo(section);
        screen().tap(named(control).in(card(section, name)));
    }

    /// The play mode and the id that the service has been told last.
    QString played() {
        const Record account = shop.service.account();
        return account["CCC_LAST_PLAYED_TYPE"].toText() + ' ' + account["CCC_LAST_PLAYED_ID"].toText();
    }

    /// Scrolls the column until `beyond` pixels of the section have passed its top, or to its end.
    void scrollTo(const char* section, qreal beyond = 0) {
        QQuickItem& column = screen().item("scroll");
        const qreal last = column.property("contentHeight").toReal() - column.height();
        column.setProperty("contentY", std::max(0.0, std::min(screen().item(section).y() + beyond, last)));
        screen().settle();
    }
};

} // namespace tessarune::test
