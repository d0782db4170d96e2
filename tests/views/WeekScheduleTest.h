#pragma once

#include "support/screen/ScreenTest.h"

namespace tessarune::test {

/// What the tests of the editors of volumes, fixed messages and programmes all do.
class WeekScheduleTest : public ScreenTest {
protected:
    using ScreenTest::ScreenTest;

    /// Chooses a day of the month on which the field's calendar opens.
    void pickDate(const Target& field, int day) {
        screen().tap(field, {0.3, 0.5});
        screen().tap(QString("day%1").arg(day));
    }
    void rename(const QString& name) {
        screen().tap("bp_rename");
        screen().fill("ti_label", name);
    }
    /// Monday is 0.
    void showDay(int index) { screen().tap(withText(screen().texts("ddl_jours").at(index)).in("ddl_jours")); }
    static Target group(const QString& name) { return rowWith(name).in("lst_grps"); }
    static Target formField(const QString& name) { return named(name).in("grp_period"); }
    void showGroup(const QString& name) { screen().tap(group(name), {0.1, 0.5}); }

    /// Presses a control and expects that one alert, which it closes.
    void expectRefusal(const Target& control, const QString& text, const QString& title = {}) {
        screen().tap(control, {0.1, 0.5});
        EXPECT_EQ(shop.device().alerts.waiting(), (QList<Alert>{{text, title}})) << qPrintable(text + title);
        shop.takeAlerts();
    }
    qsizetype callCount(const QString& method) const { return shop.service.calls(method).size(); }

    /// Save, refused, gives one alert and works again; a second tap while the save is on its way sends nothing.
    void expectSaveRetriedAndSentOnce(const QString& method) {
        shop.service.refuse(method);
        screen().tap("bp_save");
        EXPECT_EQ(shop.takeAlerts().size(), 1);
        shop.service.restoreAll();
        stallService(method);
        screen().tap("bp_save");
        screen().tap("bp_save");
        releaseService();
        EXPECT_EQ(callCount(method), 2);
    }
};

} // namespace tessarune::test
