/*
 * Exercises the home screen as a whole: the left menu with its accordion, the home sections, the
 * transport bar, the logo and the update entry. Taps go through the fake screen, while account,
 * fallback mode and connection are changed through the core and the fake service. Menu entries are
 * checked by the events they raise, recorded from the core, since the editors have tests of their
 * own to open them. Layout tests choose the screen layout before they open home, because the first
 * frame is what they measure.
 */
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/Radio.h"
#include "support/screen/ScreenTest.h"

#include <QBuffer>

namespace tessarune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char OWN_LOGO[] = "medias/perso_clients/101/perso_logo.jpg";

struct PlayerScreen : ScreenTest {
    // Keeps the order of the names passed in, not that on the screen, so the results can be
    // compared with ElementsAre.
    QStringList shownOf(const QStringList& names) {
        QStringList shown = names;
        shown.removeIf([this](const QString& name) { return !screen().shows(name); });
        return shown;
    }
    QStringList menuLines() {
        return shownOf({"grp_ruzizi", "grp_ambiance", "grp_grid", "grp_comm", "grp_volumes_prg"});
    }
    bool isEnabled(const Target& target) { return screen().item(target).isEnabled(); }
    QStringList sections() { return screen().property("MainContent", "presenter.sections").toStringList(); }
    FakeRuntime& system() { return shop.device().runtime; }

    /// Back to the home screen, whatever a tap has opened.
    void closeWindows() {
        // Looks the window up again after each close, since one may lie under another. With none
        // open it does nothing.
        while (WindowPresenter* window = windows().find<WindowPresenter>())
            window->close();
    }
    // Closing what the tap opened uncovers the menu again for the next entry.
    void visit(const Target& entry) {
        screen().tap(entry);
        closeWindows();
    }
};

TEST_F(PlayerScreen, TheAccordionOpensOneSectionAtATime) {
    openHome();
    shop.clock.advance(9s);
    portray("ViewPlayer");
    screen().resize({1920, 1200});
    screen().screenshot("ViewPlayer-large");
    // The larger size serves the picture alone; the accordion is checked at the usual one.
    screen().resize({1280, 800});

    const QStringList panels{"grp_ruzizi_add", "grp_ambiance_add", "grp_grid_add", "grp_communication_menu"};
    EXPECT_THAT(shownOf(panels), IsEmpty());
    screen().tap("grp_ruzizi");
    EXPECT_THAT(shownOf(panels), ElementsAre("grp_ruzizi_add"));
    portray("LeftMenu");
    screen().tap("grp_grid");
    EXPECT_THAT(shownOf(panels), ElementsAre("grp_grid_add"));
    EXPECT_THAT(screen().texts("lst_grids"), testing::Contains(qtTrId("all_label_par_defaut")));
    EXPECT_TRUE(screen().text(named("d1").in("lst_grids")).endsWith("/2026"));
    portray("LeftMenu-programmes");
    // A tap on the open section closes it, which leaves no panel at all.
    screen().tap("grp_grid");
    EXPECT_THAT(shownOf(panels), IsEmpty());
}

TEST_F(PlayerScreen, OnTheSmallestScreenAnOpenSectionLeavesEveryEntryInSight) {
    // The update entry takes room in the menu too, so it is switched on to make this the tightest
    // case.
    core().showAskUpdate = true;
    layout = Touchscreen::Layout::ByTheWindow;
    openHome();
    screen().resize({1024, 600});
    const QStringList lines{"grp_ruzizi", "grp_ambiance", "grp_grid", "grp_comm", "grp_volumes_prg"};
    for (const char* section : {"grp_ruzizi", "grp_ambiance", "grp_grid", "grp_comm"}) {
        screen().tap(section);
        for (const QString& line : lines)
            EXPECT_TRUE(screen().inSight(line)) << line.toStdString() << " with " << section << " open";
        // The communication section has no add button, so it is excused from this check; the other
        // three must show theirs.
        EXPECT_TRUE(screen().inSight(named("bp_add").in("LeftMenu")) || QString(section) == "grp_comm") << section;
        EXPECT_TRUE(screen().inSight("grp_update_available"));
    }
    portray("LeftMenu-small");
}

// The window lays out only what asks for it. A scrolling column once kept the width that it had before the screen
// was placed, until the window changed size: the menu showed only its icons and the home sections lay on each other.
TEST_F(PlayerScreen, TheMenuAndTheHomeAreLaidOutFromTheFirstFrame) {
    layout = Touchscreen::Layout::ByTheWindow;
    openHome();
    // Each item must start at or below the bottom of the one before, be at least 44 high for a
    // finger and fill the given width. The bottom starts at -1, so a first item at 0 passes. An
    // empty list fails, as the loop would otherwise prove nothing; that ASSERT leaves the lambda,
    // not the test.
    const auto expectStacked = [](const QList<QQuickItem*>& items, qreal width) {
        ASSERT_FALSE(items.isEmpty());
        qreal bottom = -1;
        for (const QQuickItem* item : items) {
            SCOPED_TRACE(item->objectName().toStdString());
            const QRectF place = item->mapRectToScene({{}, item->size()});
            EXPECT_GE(place.width(), width);
            EXPECT_GE(place.height(), 44);
            EXPECT_GE(place.top(), bottom);
            bottom = place.bottom();
        }
    };
    QList<QQuickItem*> lines;
    for (const QString& name : menuLines())
        lines.append(&screen().item(name));
    // The menu keeps a margin of 12 on both sides, so a line must be at least its width less 24.
    expectStacked(lines, screen().item("LeftMenu").width() - 2 * 12);

    QList<QQuickItem*> sections;
    for (const QString& name : this->sections())
        sections.append(&screen().item(named(name).in("grp_content")));
    // Counted apart from the stacking, which would also hold if a section were missing.
    EXPECT_EQ(sections.size(), 6);
    expectStacked(sections, screen().item("scroll").width() - 24);
}

TEST_F(PlayerScreen, TheMenuAsksForTheEditorOfWhatIsTapped) {
    using namespace RadioEvents;
    openHome();
    Recorded ruzizis(core(), VIEW_EDIT_RUZIZI);
    Recorded ambiances(core(), VIEW_EDIT_AMBIANCE);
    Recorded pages(core(), VIEW_EDIT_COMMUNICATIONS);
    EventOrder others(core(), VIEW_EDIT_GRID, VIEW_EDIT_CALENDAR, VIEW_EDIT_VOLUMES, VIEW_FIND_MP3);
    QString inSmallWindow;
    // Owns the connection. It is declared after the string that the lambda writes, so it is
    // destroyed first and no late signal can reach a dead string.
    QObject scope;
    QObject::connect(&core(), &RadioCore::ambianceWindowRequested, &scope,
                     [&](const QPointF&, const Shared<AmbianceItem>& ambiance) { inSmallWindow = ambiance->label; });

    // A narrowed list must not mistake one row for another.
    screen().tap("grp_ruzizi");
    // The search ignores case and takes a pattern: "APÉRO" anywhere or "journ" at the start. It
    // narrows the rows shown, while the list in the core keeps its 6 entries.
    screen().fill("ti_find", "APÉRO|^journ");
    EXPECT_THAT(screen().texts("lst_ruzizi"), testing::UnorderedElementsAre("Apéro d'été", "Journée entière"));
    EXPECT_EQ(core().listRuZizis.size(), 6);
    visit(rowWith("Journée entière").in("lst_ruzizi"));
    // The row has another index in the narrowed list than it may have in the full one; the event
    // must carry the record that was tapped.
    EXPECT_EQ(ruzizis.payloads.at(0)->name, "Journée entière");
    screen().tap(named("clear").in("ti_find"));

    screen().tap("grp_ambiance");
    visit(rowWith("Élégance").in("lst_ambiance"));
    visit(rowWith("Dans le même esprit").in("lst_ambiance"));
    // Two ambiances were tapped but one went to the editor: the other asks for the small window by
    // a signal instead.
    ASSERT_EQ(ambiances.count(), 1);
    EXPECT_EQ(ambiances.payloads[0]->label, "Élégance");
    EXPECT_EQ(inSmallWindow, "Dans le même esprit");

    screen().tap("grp_grid");
    visit(rowWith(qtTrId("all_label_par_defaut")).in("lst_grids"));
    screen().tap("grp_comm");
    for (const char* entry :
         {"grp_comm_annonces", "grp_comm_messages", "grp_comm_calendar", "grp_volumes_prg", "grp_rechercher"})
        visit(entry);
    // Announcements ask for page 1 and messages for page 2, in the order of the taps.
    EXPECT_THAT(pages.payloads, ElementsAre(1, 2));
    EXPECT_THAT(others.take(), ElementsAre("ViewEditGrid", "ViewEditCalendar", "ViewEditVolumes", "ViewFindMP3"));
}

TEST_F(PlayerScreen, UnderAnEditorOnlyTheTransportBarIsLeftAndItWorks) {
    openHome();
    const QStringList regions{"LeftMenu", "PlayerInformation", "MainContent", "PlayerControl"};
    screen().tap("grp_volumes_prg");
    EXPECT_THAT(shownOf(regions), ElementsAre("PlayerControl"));

    // The track changes while the editor covers the information panel, which must be up to date
    // once it is uncovered.
    screen().tap("grp_next");
    const QString title = shop.nextHeard().media->title;
    shop.clock.advance(500ms);
    screen().tap("bp_home");
    EXPECT_EQ(shownOf(regions), regions);
    EXPECT_EQ(screen().text("lbl_titre"), title);
    EXPECT_TRUE(screen().shows("img_cover"));
}

TEST_F(PlayerScreen, TheWheelMovesTheSectionsByThirtyPixelsANotch) {
    openHome();
    // Qt counts 120 units for a notch, positive away from the user, which scrolls up. The event
    // goes to the window at a point over the sections, so it takes the same way as a real wheel.
    const auto turn = [this](int notches) {
        const QPointF place(700, 400);
        QWheelEvent wheel(place, place, {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&screen().window(), &wheel);
        return screen().property("scroll", "contentY").toInt();
    };
    // Three notches down give 3 * 30 = 90 and one up gives 60. Five more up would give -90, but
    // the top stops it at 0.
    EXPECT_EQ(turn(-3), 90);
    EXPECT_EQ(turn(1), 60);
    EXPECT_EQ(turn(5), 0);
}

TEST_F(PlayerScreen, AScreenFirstShownBeforeTheLoginFollowsTheAccountAfterIt) {
    // Suggestions and fixed messages, and nothing else.
    shop.service.setAccount({{"CCC_ADMIN_PARAMS", "0000101000100000"}, {"CCC_SENSIBLE_EN", false}});
    // The service has to be gone before home opens, so that the screen is built without an account
    // and shows all five menu lines.
    shop.service.goAway();
    openHome();
    EXPECT_EQ(menuLines().size(), 5);
    EXPECT_FALSE(screen().shows("bp_qrcode"));
    screen().tap("scrub_volume");

    shop.service.comeBack();
    // Leaving the fallback mode is what brings the account in; settling lets the screen catch up
    // before it is read.
    core().setSecoursMode(false);
    screen().settle();
    EXPECT_THAT(menuLines(), ElementsAre("grp_comm"));
    EXPECT_THAT(sections(), ElementsAre("suggestions"));
    EXPECT_FALSE(isEnabled("grp_rechercher"));
    EXPECT_FALSE(isEnabled("bp_settings"));
    EXPECT_TRUE(screen().shows("bp_qrcode"));
    // The account sends false for CCC_SENSIBLE_EN and the box shows the opposite, so it is
    // checked.
    EXPECT_TRUE(screen().property("cb_sensible", "checked").toBool());
    screen().tap("grp_comm");
    EXPECT_THAT(shownOf({"grp_comm_annonces", "grp_comm_messages"}), ElementsAre("grp_comm_messages"));
}

TEST_F(PlayerScreen, FallbackShowsTheContactsAndGivesTheScreenBackAsItWas) {
    openHome();
    screen().tap("grp_comm");
    // An open section and a typed search are the state that must survive the fallback notice.
    screen().fill("ti_find", "jazz");
    core().showAskUpdate = true;
    core().setSecoursMode(true);
    portray("FallbackNotice");

    EXPECT_FALSE(screen().shows("ti_find"));
    for (const char* name : {"grp_ruzizi", "grp_comm_messages", "grp_volumes_prg", "grp_volumes2", "bp_settings"})
        EXPECT_FALSE(isEnabled(name)) << name;
    // The finder and the update stay usable in fallback, while the other entries tried here are
    // disabled.
    EXPECT_TRUE(isEnabled("grp_rechercher"));
    EXPECT_TRUE(isEnabled("grp_update_available"));
    screen().tap("bp_mail");
    screen().tap("bp_phone");
    EXPECT_THAT(system().opened, ElementsAre("mailto:support@tessarune.example", "tel:0199001234"));

    core().setSecoursMode(false);
    // The field was hidden, not rebuilt, as far as its user can tell: the text is still there.
    EXPECT_EQ(screen().property("ti_find", "text"), "jazz");
    EXPECT_TRUE(isEnabled("grp_comm_messages"));
}

TEST_F(PlayerScreen, TheSensitiveBoxSavesItsOpposite) {
    openHome();
    EXPECT_FALSE(screen().property("cb_sensible", "checked").toBool());
    screen().tap("cb_sensible");
    // Checking the box switches the setting off. The relaunch then shows that the value was saved
    // and is turned round again when it is read.
    EXPECT_FALSE(core().cconfig->sensible_en);
    relaunch();
    EXPECT_TRUE(screen().property("cb_sensible", "checked").toBool());
}

TEST_F(PlayerScreen, OnlyAMissingLogoGivesWayToTheDefaultOne) {
    openHome();
    const auto logo = [this] { return screen().property("logo", "source").toString().remove(core().URL_WEB); };
    // This shop starts without a logo of its own, so the default one stands in and loads.
    EXPECT_EQ(logo(), "medias/logos/maison_lumen.png");
    EXPECT_TRUE(screen().property("logo", "ready").toBool());

    // An error 500 does not say that the logo is missing. The address must stay that of the shop's
    // logo, even though no picture is ready.
    shop.service.failPath(OWN_LOGO, 500);
    core().dispatch(RadioEvents::PERSO_LOGO_CHANGED);
    EXPECT_EQ(logo(), OWN_LOGO);
    EXPECT_FALSE(screen().property("logo", "ready").toBool());

    // The address stays the same when the shop uploads another logo.
    shop.service.restorePath(OWN_LOGO);
    QBuffer picture;
    // A grab of the window serves as a real JPG, with no picture file needed for the test.
    screen().window().grabWindow().save(&picture, "JPG");
    // The good picture comes first: if the second round reused it because the address is
    // unchanged, the logo would still be ready and the check would fail.
    for (const QByteArray& content : {picture.data(), QByteArray("not a picture")}) {
        shop.service.serve(OWN_LOGO, content);
        core().dispatch(RadioEvents::PERSO_LOGO_CHANGED);
        EXPECT_EQ(screen().property("logo", "ready").toBool(), content == picture.data());
    }
}

TEST_F(PlayerScreen, TheUpdateEntryOpensAWebAddressOnLinuxAndUpdatesElsewhere) {
    openHome();
    EXPECT_FALSE(screen().shows("grp_update_available"));
    Recorded updates(core(), RadioEvents::DO_UPDATE);
    core().showAskUpdate = true;
    // Both addresses are tapped on Linux, but the one that names a local file must not be opened,
    // and neither may start an update.
    for (const char* address : {"file:///etc/passwd", "https://updates.example/player.apk"}) {
        core().updateDownloadFileURL = address;
        screen().tap("grp_update_available");
    }
    EXPECT_THAT(system().opened, ElementsAre("https://updates.example/player.apk"));
    EXPECT_EQ(updates.count(), 0);

    // The system is read at the time of the tap, so the same entry now raises DO_UPDATE without a
    // relaunch.
    system().os = "Windows 10";
    screen().tap("grp_update_available");
    EXPECT_EQ(updates.count(), 1);
}

} // namespace
} // namespace tessarune::test
