/*
 * Uses the cards of the browser as a user does: playing, marking as favourite, deleting and
 * editing. Cards are found by section and stored name, and the results are read from the screen,
 * from the events of the core and from the simulated service. The tables run the same steps over
 * several kinds of record, so an entry must leave the state that the next one expects.
 */
#include "BrowserTest.h"

#include "controllers/SynchroMedias.h"
#include "models/AmbianceItem.h"
#include "models/CCModels.h"
#include "models/Radio.h"

#include <QFile>

namespace tessarune::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class BrowserCards : public BrowserTest {
protected:
    bool isMarked(const char* section, const QString& name) {
        // Fetches the card first, so that a card which is absent is not mistaken for one without a
        // mark.
        screen().item(card(section, name));
        return screen().shows(named("ico_favoris_on").in(card(section, name)));
    }
};

TEST_F(BrowserCards, EachKindIsPlayedMarkedAndPlayedAsAFavourite) {
    // Starts without favourites, so that each kind can expect exactly one after marking and none
    // after unmarking.
    shop.service.edit([](demo::Database& db) { db.favourites.clear(); });
    openHome();
    // The played text joins play mode and id, as in GENRE 202 with its prefix. The caption is
    // empty for suggestions and genres, which show a picture alone. Only the suggestion has a
    // different picture among the favourites.
    const struct {
        const char *section, *name, *played, *type, *caption, *picture, *favouritePicture;
    } KINDS[] = {
        {"suggestions", "Boutique Chic", "BASIC_SUGGESTION 103", "suggestion", "", "specifique/300x170/103.jpg",
         "suggestions/300x170/103.jpg"},
        {"genres", "Rock", "BASIC_GENRE 202", "genre", "", "/202.jpg", "/202.jpg"},
        {"ruzizi", "Coups de cœur", "BASIC_RUZIZI 306", "ruzizi", "Coups de cœur", "playlist_4.jpg", "playlist_4.jpg"},
        {"ambiances", "Samedi animé", "BASIC_AMBIANCE 5004", "ambiance", "Samedi animé", "ambiance14.jpg",
         "ambiance14.jpg"},
        {"grids", "Rythme d'été", "GRID_MODEL 8006", "grid", "Rythme d'été", "model12.jpg", "model12.jpg"}};
    for (const auto& kind : KINDS) {
        SCOPED_TRACE(kind.section);
        const auto expectLook = [&](const char* section, const char* picture) {
            EXPECT_EQ(screen().text(card(section, kind.name)), kind.caption);
            EXPECT_THAT(screen().property(named("bmp").in(card(section, kind.name)), "source").toString().toStdString(),
                        testing::EndsWith(picture));
        };
        tap("bp_play", kind.section, kind.name);
        EXPECT_EQ(played(), kind.played);
        expectLook(kind.section, kind.picture);

        tap("ico_favoris_off", kind.section, kind.name);
        EXPECT_TRUE(isMarked(kind.section, kind.name));
        EXPECT_EQ(shop.service.database().favourites.where({{"CCF_TYPE", kind.type}}).size(), 1);

        // Plays something else in between. Otherwise the service would still hold the value of the
        // first play, and a favourite that does nothing would pass.
        tap("bp_play", "genres", "Pop");
        tap("bp_play", "favoris", kind.name);
        EXPECT_EQ(played(), kind.played);
        expectLook("favoris", kind.favouritePicture);

        // Unmarking on the favourite's card must also clear the star on the card in its own
        // section.
        tap("ico_favoris_on", "favoris", kind.name);
        EXPECT_THAT(cards("favoris"), IsEmpty());
        EXPECT_FALSE(isMarked(kind.section, kind.name));
        EXPECT_THAT(shop.service.database().favourites.rows(), IsEmpty());
    }
}

TEST_F(BrowserCards, TheStarFlipsAtOnceUnlessTheRadioHasItsHours) {
    // Gives the radio opening hours from 9 to 22. Its star must then answer with a tip and leave
    // the favourites alone.
    shop.service.edit([](demo::Database& db) { db.radios.update(102, {{"RAD_START", 9}, {"RAD_END", 22}}); });
    openHome();
    // Empties the record of calls, so that the empty list below proves that this tap sent nothing.
    shop.service.forgetReceived();

    const QQuickItem& star = screen().item(named("ico_favoris_on").in(card("suggestions", "Lounge Riviera")));
    screen().tapAt(star.mapToScene(star.boundingRect().center()).toPoint());
    EXPECT_EQ(screen().text("tip"), "This radio only plays from 9h to 22h");
    EXPECT_THAT(shop.service.methods(), IsEmpty());

    // Holds back the answers of the service. The star has to change on and off before any reply
    // has come.
    shop.service.stall({});
    shop.clock.setPatience(100ms);
    tap("ico_favoris_off", "genres", "Rock");
    EXPECT_TRUE(isMarked("genres", "Rock"));
    tap("ico_favoris_on", "genres", "Rock");
    EXPECT_FALSE(isMarked("genres", "Rock"));
    releaseService();
    // Both taps must reach the service, in their order and without a third call.
    QList<int> sent;
    for (const demo::RemoteCall& call : shop.service.calls())
        sent.append(call.arguments.first()["id"].toInt());
    EXPECT_THAT(sent, ElementsAre(0, 1));
}

TEST_F(BrowserCards, DeletingAsksFirstAndNamesTheProgrammeThatPlaysIt) {
    openHome();
    screen().tap(named("bp_view").in("ambiances"));
    // The question names the programme in which the record plays. A record that is in no programme
    // gets the short question.
    const struct {
        const char *section, *name, *question;
    } CASES[] = {
        {"ruzizi", "Coups de cœur", "This RuZizi plays in the programme: Default\nDelete it all the same?"},
        {"ruzizi", "Chansons préférées", "Delete this RuZizi?"},
        {"ambiances", "Corazón latino", "This ambiance plays in the programme: Rythme d'été\nDelete it all the same?"},
        {"ambiances", "Élégance", "Delete this ambiance?"},
        {"grids", "Ventes privées", "Delete this programme?"}};
    for (const auto& each : CASES) {
        SCOPED_TRACE(each.name);
        tap("grp_del", each.section, each.name);
        EXPECT_THAT(screen().texts("alert"), Contains(each.question));
        screen().tap("alert_no");
        // The second attempt needs the card again, so it also proves that answering no deleted
        // nothing.
        tap("grp_del", each.section, each.name);
        screen().tap("alert_yes");
        EXPECT_THAT(cards(each.section), Not(Contains(each.name)));
    }
    // Deleting the record has removed its favourite as well.
    EXPECT_THAT(cards("favoris"), Not(Contains("Coups de cœur")));
    // The default programme offers no way to delete it.
    EXPECT_FALSE(screen().shows(named("grp_del").in(card("grids", "defaut"))));

    // When the service refuses, one alert appears and the card stays.
    shop.service.refuse({});
    tap("grp_del", "grids", "Rythme d'été");
    screen().tap("alert_yes");
    EXPECT_EQ(shop.takeAlerts().size(), 1);
    EXPECT_THAT(cards("grids"), Contains("Rythme d'été"));
}

TEST_F(BrowserCards, EditingOpensTheRightEditorAndTheCardShowsTheResult) {
    openHome();
    Recorded ruzizis(core(), RadioEvents::VIEW_EDIT_RUZIZI);
    Recorded ambiances(core(), RadioEvents::VIEW_EDIT_AMBIANCE);
    Recorded grids(core(), RadioEvents::VIEW_EDIT_GRID);
    // The small window is requested through a signal of its own, not through the edit event, so
    // its label is caught separately.
    QString inSmallWindow;
    const QObject scope;
    QObject::connect(&core(), &RadioCore::ambianceWindowRequested, &scope,
                     [&](QPointF, const Shared<AmbianceItem>& ambiance) { inSmallWindow = ambiance->label; });
    const auto edit = [this](const char* control, const char* section, const char* name) {
        tap(control, section, name);
        // Closes every window found until none is left, so that the next tap reaches the cards
        // again.
        while (auto* window = windows().find<WindowPresenter>())
            window->close();
    };

    edit("grp_settings", "ruzizi", "Coups de cœur");
    EXPECT_EQ(ruzizis.payloads.last()->name, "Coups de cœur");
    edit("grp_settings", "ambiances", "Samedi animé");
    edit("grp_settings2", "ambiances", "Dans le même esprit");
    // Still the ambiance of the first edit, as the small window must not raise the edit event.
    EXPECT_EQ(ambiances.payloads.last()->label, "Samedi animé");
    EXPECT_EQ(inSmallWindow, "Dans le même esprit");
    tap("ico_from_media", "ambiances", "Dans le même esprit");
    const Shared<AmbianceItem> made = core().listAmbiances.findById(5001);
    EXPECT_EQ(screen().text("tip"),
              "Ambiance made from the track " + made->from_med_str + " - " + made->from_med_artist);
    portray("HBrowserItemAmbiancesListRenderer");
    edit("grp_settings", "grids", "Rythme d'été");

    const QString longName = "<b>Soldes</b> " + QString(500, 'x');
    // The payload is the programme itself, so changing its label and saving it renames the card.
    // The card is then looked up under the long name and has to cut it off.
    grids.payloads.last()->label = longName;
    core().GridSave(grids.payloads.last());
    shop.settle();
    EXPECT_TRUE(screen().property(named("lbl_name").in(card("grids", longName)), "truncated").toBool());
}

TEST_F(BrowserCards, ARadioWithoutItsPictureShowsItsName) {
    shop.service.failPath("medias/sorvane/suggestions/300x170/101.jpg");
    // The picture has to be missing in both places, on the service and in the local folder. A
    // local copy would still be shown, and the name would not take its place.
    QFile::remove(shop.engine().pictures().getMEDIA_LOCAL_DIR() + "/suggestions/300x170/101.jpg");
    openHome();
    EXPECT_EQ(screen().text(card("suggestions", "Café du matin")), "Café du matin");
    screen().screenshot("HBrowser-no-picture");
}

} // namespace
} // namespace tessarune::test
