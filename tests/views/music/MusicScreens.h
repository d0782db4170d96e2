#pragma once

#include "models/Radio.h"
#include "support/screen/ScreenTest.h"

namespace tessarune::test {

/// The ways into the RuZizi editor and the music finder, and a look at their lists.
class MusicScreens : public ScreenTest {
protected:
    void tapInRuziziMenu(const Target& target) {
        if (!screen().shows("grp_ruzizi_add"))
            screen().tap("grp_ruzizi");
        screen().tap(target.in("grp_ruzizi_add"));
    }
    void openEditor(const QString& name) { tapInRuziziMenu(rowWith(name)); }
    void openFinder() { screen().tap("grp_rechercher"); }
    void tapStyle(const QString& name) { screen().tap(rowWith(name).in("lst_styles")); }

    Shared<Radio> ruzizi(const QString& name) const {
        return core().listRuZizis.find([&](const Radio& rad) { return rad.name == name; });
    }
    /// The row at that place of the frontmost list of tracks.
    static Target track(int index) {
        return {QString("track %1").arg(index), [index](const QQuickItem& item) {
                    return item.property("playing").isValid() && item.property("index") == index;
                }};
    }
    QString titleOf(int index) { return screen().property(track(index), "title").toString(); }
    int trackCount(const char* window) { return screen().property(named("lst").in(window), "count").toInt(); }
    qsizetype callCount(const QString& method) const { return shop.service.calls(method).size(); }

    /// Expects that alert alone, and closes it by that button.
    void answer(const char* textKey, const char* button = "alert_ok") {
        EXPECT_TRUE(screen().texts("alert").contains(qtTrId(textKey))) << textKey;
        screen().tap(button);
        EXPECT_FALSE(screen().shows("alert"));
    }
};

} // namespace tessarune::test
