/*
 * Drives the browser screen against a demo service and a clock that the tests move, and checks its
 * sections: cards laid out as a strip or as tiles, paging, search, the info tip and the reuse of
 * cards. One plain test calls the presenter's layout rules directly; the others open the home
 * screen, act by taps and text, then read the state back from the items on screen. A change to the
 * demo data goes in before openHome(), so that the first load brings it.
 */
#include "BrowserTest.h"

#include "controllers/SynchroMedias.h"
#include "models/Radio.h"
#include "support/screen/LargeCatalogue.h"
#include "views/browser/HBrowserPresenter.h"

#include <QFile>

namespace tessarune::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

TEST(BrowserRules, CountPagesAndTileColumns) {
    // The second argument works as the distance that can be scrolled, and both numbers round up:
    // 1601 over pages of 800 is just above 2, so 3 pages lie beyond the first and the label ends
    // in 4.
    EXPECT_EQ(HBrowserPresenter::pageLabel(0, 700, 800), "1/2");
    // An offset short of a full page already counts as the next one.
    EXPECT_EQ(HBrowserPresenter::pageLabel(10, 700, 800), "2/2");
    EXPECT_EQ(HBrowserPresenter::pageLabel(800, 1601, 800), "2/4");
    EXPECT_EQ(HBrowserPresenter::pageLabel(0, 0, 800), "");
    EXPECT_EQ(HBrowserPresenter::pageLabel(0, 700, 0), "");

    EXPECT_EQ(HBrowserPresenter::tileColumns(1280, 1280), 3);
    EXPECT_EQ(HBrowserPresenter::tileColumns(1920, 1920), 5);
    // At the 310 from card to card that the strip test uses, three cards need 3 * 310 - 10 = 920,
    // so 919 has room for two.
    EXPECT_EQ(HBrowserPresenter::tileColumns(1280, 919), 2);
    // One column is kept even where less than a card fits.
    EXPECT_EQ(HBrowserPresenter::tileColumns(500, 200), 1);
}

class BrowserSections : public BrowserTest {
protected:
    QString page(const char* section) { return screen().text(named("lbl_page").in(section)); }
    qreal position(const char* section) {
        return screen().property(named("lst_strip").in(section), "position").toReal();
    }
    qreal stripHeight(const char* section) { return screen().item(named("lst_strip").in(section)).height(); }

    /// Also those that are hidden, or kept for reuse.
    static int countIn(const QQuickItem& item, const std::function<bool(const QQuickItem&)>& matches) {
        // A match counts as 1, the item itself included. The walk follows the visual children,
        // which stay listed while invisible.
        int count = matches(item);
        for (const QQuickItem* child : item.childItems())
            count += countIn(*child, matches);
        return count;
    }
    int delegates(const char* section) {
        return countIn(screen().item(section), [](auto& item) { return item.objectName() == "card"; });
    }
    int decodedPictures(const char* section) {
        // An item without a ready property gives an invalid variant, which reads as false.
        return countIn(screen().item(section),
                       [](auto& item) { return item.objectName() == "bmp" && item.property("ready").toBool(); });
    }
};

TEST_F(BrowserSections, PageThroughTheStripOrShowAllTiles) {
    openHome();
    portray("HBrowser");
    const qreal pageSize = screen().item(named("lst_strip").in("genres")).width();
    EXPECT_EQ(page("genres"), "1/6");
    screen().tap(named("bp_previous_page").in("genres"));
    EXPECT_EQ(position("genres"), 0);
    screen().tap(named("bp_next_page").in("genres"));
    EXPECT_EQ(position("genres"), pageSize);
    EXPECT_EQ(page("genres"), "2/6");
    // Four taps lead from page 2 to page 6; the fifth has nowhere to go and must change nothing.
    for (int tap = 0; tap < 5; ++tap)
        screen().tap(named("bp_next_page").in("genres"));
    // Sixteen cards at 310 each, less the gap after the last, make 4950. The last page ends flush
    // with them.
    EXPECT_EQ(position("genres"), 16 * 310 - 10 - pageSize);
    EXPECT_EQ(page("genres"), "6/6");
    EXPECT_EQ(cards("genres").last(), "Asia");
    EXPECT_FALSE(screen().shows(named("grp_pages").in("grids"))) << "three programmes fit";

    scrollTo("favoris");
    // Emptied first, so that the check below sees just the calls that the drag causes.
    shop.service.forgetReceived();
    screen().drag(named("lst_strip").in("favoris"), {-80, 0});
    EXPECT_EQ(page("favoris"), "2/2");
    EXPECT_THAT(shop.service.calls("getPlaylist"), IsEmpty()) << "a drag is no tap";

    screen().tap(named("bp_view").in("genres"));
    scrollTo("genres");
    EXPECT_EQ(screen().text(named("bp_view").in("genres")), "See less");
    EXPECT_FALSE(screen().shows(named("grp_pages").in("genres")));
    // First column of the second row, as rows are 180 apart.
    EXPECT_EQ(screen().item(card("genres", "Soul & Funk")).position(), QPointF(0, 180));
    portray("HBrowser-all");
    screen().tap(named("bp_view").in("genres"));
    // The strip comes back at the page where it was left.
    EXPECT_EQ(page("genres"), "6/6");

    scrollTo("ruzizi");
    portray("HBrowser-own");
}

TEST_F(BrowserSections, TheSearchNarrowsWhatShowsAndNothingElse) {
    openHome();
    screen().tap(named("bp_view").in("favoris"));
    screen().tap(named("bp_next_page").in("genres"));
    scrollTo("favoris");

    // Upper and lower case are alike and | separates alternatives. The cards keep the order of the
    // section, so Rock comes before Jazz though the text names jazz first.
    screen().fill("ti_find", "jAZZ|rock");
    EXPECT_THAT(cards("favoris"), ElementsAre("Jazz"));
    EXPECT_THAT(cards("genres"), ElementsAre("Rock", "Jazz"));
    EXPECT_FALSE(screen().shows(named("grp_pages").in("genres")));
    EXPECT_EQ(screen().text(named("lbl_empty").in("ruzizi")), "Nothing here matches your search.");
    portray("HBrowser-search");

    // A favourite that the search hides is still one, and a new one is narrowed like the others.
    screen().tap(named("ico_favoris_off").in(card("genres", "Rock")));
    scrollTo("favoris");
    EXPECT_THAT(cards("favoris"), ElementsAre("Jazz", "Rock"));
    // The lists are loaded anew while the text still stands in the field, and must come out
    // narrowed.
    core().loadAllPlayerConfig();
    shop.settle();
    EXPECT_THAT(cards("ruzizi"), IsEmpty());

    screen().fill("ti_find", "");
    EXPECT_EQ(cards("favoris").size(), 6);
    EXPECT_EQ(stripHeight("ruzizi"), 190);
    EXPECT_TRUE(screen().shows(named("ico_favoris_on").in(card("ruzizi", "Coups de cœur"))));
}

TEST_F(BrowserSections, TheSearchBringsTheFirstSectionWithAMatchIntoView) {
    openHome();
    screen().resize({1024, 600});
    const auto scrolled = [this] { return screen().property("scroll", "contentY").toInt(); };

    // Only the last section holds it.
    screen().fill("ti_find", "ventes");
    EXPECT_TRUE(screen().inSight(card("grids", "Ventes privées")));
    portray("HBrowser-search-below");

    // The favourites, above the section in view, hold one too.
    screen().tap(named("clear").in("ti_find"));
    scrollTo("ruzizi");
    screen().fill("ti_find", "coups");
    // The favourites come first, so showing them takes the view to the very top.
    EXPECT_EQ(scrolled(), 0);
    EXPECT_TRUE(screen().inSight(card("favoris", "Coups de cœur")));

    // Nothing matches anywhere: the view stays where the owner left it.
    scrollTo("ruzizi");
    const int atRuzizis = scrolled();
    screen().fill("ti_find", "@@");
    EXPECT_EQ(scrolled(), atRuzizis);
}

TEST_F(BrowserSections, TheSideMenuNarrowsAsTheSectionsDo) {
    shop.service.edit([](demo::Database& db) {
        db.radios.insert(
            {{"RAD_CLIENTID", demo::DemoShop::CLIENT_ID}, {"RAD_NAME", "Brunch (live)"}, {"RAD_PICNUM", 3}});
    });
    openHome();
    screen().tap("grp_ruzizi");
    scrollTo("ruzizi");
    // Pairs the names in the section with those in the side menu, so that one comparison holds
    // both to the same content and order.
    const auto both = [this] { return std::pair{cards("ruzizi"), screen().texts("lst_ruzizi")}; };

    screen().fill("ti_find", "COUPS|apÉro");
    const QStringList kept{"Coups de cœur", "Apéro d'été"};
    EXPECT_EQ(both(), std::pair(kept, kept));
    // Not a pattern: looked for as it stands.
    screen().fill("ti_find", "brunch (");
    EXPECT_EQ(both(), std::pair(QStringList("Brunch (live)"), QStringList("Brunch (live)")));
    // Unlike the unclosed bracket before it, a lone dot is a valid pattern. It matches any
    // character, so the menu stays as long as the list itself.
    screen().fill("ti_find", ".");
    EXPECT_EQ(screen().texts("lst_ruzizi").size(), core().listRuZizis.size());
}

TEST_F(BrowserSections, AnEmptySectionIsFoldedUntilItHasSomething) {
    openHome(demo::Sibling::EMPTY);
    EXPECT_EQ(stripHeight("favoris"), 0);
    EXPECT_FALSE(screen().shows(named("grp_pages").in("favoris")));
    portray("HBrowser-empty");

    screen().tap(named("ico_favoris_off").in("grids"));
    EXPECT_EQ(stripHeight("favoris"), 190);
    EXPECT_EQ(screen().text(named("lbl_name").in("favoris")), "Default");
    screen().tap(named("bp_view").in("favoris"));
    EXPECT_EQ(screen().text(named("lbl_name").in("favoris")), "Default programme");
}

TEST_F(BrowserSections, FollowTheHourAndThePictureCache) {
    shop.service.edit([](demo::Database& db) { db.radios.update(101, {{"RAD_START", 6}, {"RAD_END", 10}}); });
    openHome();
    // picture() reads through this reference after the refresh below, so the card has to outlive
    // it: a refresh must update the card instead of building another.
    const QQuickItem& shown = screen().item(card("ruzizi", "Coups de cœur"));
    const auto picture = [&] { return shown.property("picture").toString(); };
    SynchroMedias& cache = shop.engine().pictures();
    // Without the local copy the card has to start on the remote address and change to the file
    // once the cache has fetched it.
    QFile::remove(cache.getMEDIA_LOCAL_DIR() + "/gridmodels/300x170/model75.jpg");
    cache.start();
    core().listRuZizis.refresh();
    EXPECT_TRUE(picture().startsWith("http"));
    EXPECT_TRUE(shop.clock.advanceUntil([&] { return picture().startsWith("file:"); }, 10s));

    EXPECT_THAT(cards("suggestions"), Contains("Café du matin"));
    core().setInactiveDelay(3600);
    // The hours set above run from 6 to 10, so past 11 the card must have left the suggestions.
    shop.advanceTo("11:00:01");
    EXPECT_THAT(cards("suggestions"), Not(Contains("Café du matin")));
}

TEST_F(BrowserSections, TheAddControlOpensTheWindowOfItsKindAtTheTouch) {
    openHome();
    EXPECT_FALSE(screen().shows(named("grp_add").in("genres")));
    for (const auto& [section, window] :
         {std::pair{"ruzizi", "PopRuziziAddPlaylist"}, {"ambiances", "PopAmbianceAdd"}, {"grids", "PopGridAdd"}}) {
        scrollTo(section);
        screen().tap(named("grp_add").in(section));
        const QQuickItem& box = screen().item(named("box").in(window));
        // The box opens with its left edge 300 to the left of the touch; the tolerance of 1 takes
        // up rounding.
        EXPECT_NEAR(box.x() + 300, windows().touchPoint().x(), 1);
        screen().tap(named("grp_close").in(window));
    }
}

TEST_F(BrowserSections, TheInfoTipShowsForThreeSecondsFromTheFirstTap) {
    openHome();
    screen().tap(named("bp_section_info").in("suggestions"));
    EXPECT_TRUE(screen().text("tip").startsWith("Radios chosen for your trade"));
    portray("HBrowser-tip");
    shop.clock.advance(1s);
    // A second tap must not start the time again: at 1 + 1.9 = 2.9 seconds the tip still shows,
    // and 0.2 more hides it. A restart would keep it until 4.
    screen().tap(named("bp_section_info").in("suggestions"));
    shop.clock.advance(1900ms);
    EXPECT_TRUE(screen().shows("tip"));
    shop.clock.advance(200ms);
    EXPECT_FALSE(screen().shows("tip"));
}

TEST_F(BrowserSections, OfFiveHundredItemsOnlyThoseInSightHaveCardsAndPictures) {
    addRuzizis(shop.service, 500);
    openHome();
    // Three cards and a sliver show across, and four rows down. The strip keeps one more page of cards for reuse.
    constexpr int IN_STRIP = 2 * 5, AS_TILES = 4 * 3;
    EXPECT_EQ(decodedPictures("ruzizi"), 0) << "the section lies below the screen";

    scrollTo("ruzizi");
    for (int tap = 0; tap < 10; ++tap)
        screen().tap(named("bp_next_page").in("ruzizi"));
    EXPECT_LE(delegates("ruzizi"), IN_STRIP);
    EXPECT_GE(decodedPictures("ruzizi"), 3);

    screen().tap(named("bp_view").in("ruzizi"));
    // QPointer turns null when its item is deleted, which is how the loop notices a tile that was
    // destroyed instead of reused.
    QPointer<QQuickItem> tile;
    // Row 80 begins with item 240 and is scrolled to 80 * 180 + 60 = 14460. The extra 60 leaves
    // that row cut but in sight, so its cards are still the first to be read.
    for (const int row : {0, 1, 80, 79, 166}) {
        scrollTo("ruzizi", row * 180 + 60);
        QStringList expected;
        // Six items are two rows of three; near the end of the list mid() returns fewer.
        for (const Shared<Radio>& ruzizi : core().listRuZizis.items().mid(row * 3, 6))
            expected.append(ruzizi->name);
        EXPECT_EQ(cards("ruzizi").mid(0, 6), expected);
        EXPECT_LE(delegates("ruzizi"), IN_STRIP + AS_TILES);
        EXPECT_LE(decodedPictures("ruzizi"), IN_STRIP + AS_TILES);
        EXPECT_GE(decodedPictures("ruzizi"), 6);
        if (row == 0)
            tile = &screen().item(named("card").in("ruzizi"));
        EXPECT_TRUE(tile || row > 80) << "a tile that leaves is used again";
    }

    const Shared<Radio> last = core().listRuZizis.items().last();
    screen().tap(named("bp_play").in(card("ruzizi", last->name)));
    EXPECT_EQ(shop.service.account()["CCC_LAST_PLAYED_ID"].toInt(), last->id);

    // The column, now far shorter than the place that it was scrolled to, comes back into sight.
    screen().fill("ti_find", "playlist 49[12]");
    EXPECT_LT(screen().property("scroll", "contentY").toReal(), screen().property("scroll", "contentHeight").toReal());
    scrollTo("ruzizi");
    EXPECT_THAT(cards("ruzizi"), UnorderedElementsAre("Playlist 491", "Playlist 492"));
}

} // namespace
} // namespace tessarune::test
