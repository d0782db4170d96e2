/*
 * Builds, renames, reorders, plays and fills RuZizis through the editor, the finder and the
 * selection window. Checks pair the rows on screen with the requests counted by the fake service
 * and with the shared Radio records of the core. The current RuZizi links the screens: the finder
 * adds to it until the editor is left for home. Several tests relaunch at the end to prove that
 * the result was stored and not merely displayed.
 */
#include "MusicScreens.h"
#include "models/CCConfig.h"

namespace tessarune::test {
namespace {

const QString FAVOURITES = "Coups de cœur", LONG = "Journée entière";
// Distance between two rows, used as the unit of a drag: 2 * 84 = 168 pixels takes the grip of row
// 0 to place 2.
constexpr int ROW_PITCH = 84;

struct Ruzizis : MusicScreens {
    // Picks no RuZizi before saving, which relies on one being filled already. Without one,
    // bp_save is hidden until a row is chosen, as addTo checks below.
    void addResult(int index) {
        screen().tap(named("bp_add_ruzizi").in(track(index)));
        screen().tap("bp_save");
    }
    // The count comes from the editor but the titles from the frontmost list, so the editor must
    // be in front when this is called.
    QStringList titles() {
        QStringList shown;
        for (int index = 0; index < trackCount("PopRuziziEdit"); ++index)
            shown.append(titleOf(index));
        return shown;
    }
    static Target grip(int index) { return named("grip").in(track(index)); }
};

TEST_F(Ruzizis, OneIsBuiltFromSearchResultsReorderedPlayedAndStillThereAfterALogin) {
    shop.service.musicOnly();
    openHome();
    tapInRuziziMenu("bp_add");
    screen().fill("ti_label", "Brunch");
    screen().tap("bmp");
    screen().tap("picture3");
    portray("PopRuziziAddPlaylist");
    screen().tap("bp_save");
    EXPECT_FALSE(screen().shows("PopRuziziAddPlaylist"));
    EXPECT_EQ(screen().text("lbl_info_nbr"), "0 tracks");
    EXPECT_EQ(screen().text("lbl_info_duree"), "Total length: 0:00");
    EXPECT_EQ(screen().text("lbl_cree"), "Created on 02/03/2026");
    portray("PopRuziziEdit-empty");

    screen().tap("bp_add_mp3");
    EXPECT_EQ(screen().text("lbl_filling"), "Adding to “Brunch”");
    tapStyle("Jazz");
    const QString a = titleOf(0), b = titleOf(1), c = titleOf(2);
    screen().tap(named("bp_add_ruzizi").in(track(0)));
    portray("PopRuziziSelect");
    screen().tap("bp_save");
    addResult(1);
    addResult(2);
    // Track 1 is already in the list. Answering no leaves it out, while the yes for track 0 below
    // adds a second copy, which gives a, b, c, a.
    addResult(1);
    answer("ruzizi_info_doublon", "alert_no");
    EXPECT_FALSE(screen().shows("PopRuziziSelect"));
    addResult(0);
    answer("ruzizi_info_doublon", "alert_yes");
    screen().tap("bp_home");

    openEditor("Brunch");
    EXPECT_EQ(titles(), (QStringList{a, b, c, a}));
    screen().drag(grip(0), {0, 2 * ROW_PITCH});
    EXPECT_EQ(titles(), (QStringList{b, c, a, a}));
    // From b, c, a, a the selected c goes down twice to b, a, a, c and stays selected, so the
    // button has nowhere left to go. Then the a in row 1 goes up once, which gives a, b, a, c.
    screen().tap(track(1));
    screen().tap("bp_down");
    screen().tap("bp_down");
    EXPECT_FALSE(screen().item("bp_down").isEnabled());
    screen().tap(track(1));
    screen().tap("bp_up");
    EXPECT_FALSE(screen().item("bp_up").isEnabled());
    const QStringList order{a, b, a, c};
    EXPECT_EQ(titles(), order);

    screen().tap(named("bp_play").in("PopRuziziEdit"));
    EXPECT_EQ(shop.nextHeard().label, a);
    // Track a stands in rows 0 and 2 and both are marked as playing; b stands in row 1 alone.
    EXPECT_EQ(screen().items("bmp_equaliser_play").size(), 2);
    EXPECT_EQ(shop.nextHeard().label, b);
    EXPECT_TRUE(screen().shows(named("bmp_equaliser_play").in(track(1))));
    EXPECT_EQ(screen().items("bmp_equaliser_play").size(), 1);

    relaunch();
    openEditor("Brunch");
    EXPECT_EQ(titles(), order);
    EXPECT_EQ(ruzizi("Brunch")->picnum, 3);
    EXPECT_TRUE(screen().shows("grp_position"));
}

TEST_F(Ruzizis, ANewOneNeedsAFreeNameAndIsCreatedOnce) {
    openHome();
    const qsizetype before = core().listRuZizis.size();
    screen().tap(named("grp_add").in(named("ruzizi").in("scroll")));
    screen().tap("bp_save");
    answer("ruzizi_err_no_name");
    screen().fill("ti_label", FAVOURITES.toUpper());
    screen().tap("bp_save");
    answer("ruzizi_err_nom_existe");
    EXPECT_EQ(screen().text("ti_label"), FAVOURITES.toUpper());

    screen().fill("ti_label", "Brunch");
    screen().tap("lbl_mode");
    shop.service.refuse("saveRuZizi");
    screen().tap("bp_save");
    screen().tap("alert_ok");
    shop.service.restore("saveRuZizi");
    // News that another RuZizi was saved must leave this window open, since the next taps still
    // need its save button.
    core().dispatch(RadioEvents::RUZIZI_SAVED, ruzizi(FAVOURITES));

    stallService("saveRuZizi");
    screen().tap("bp_save");
    screen().tap("bp_save");
    releaseService();
    // The refused attempt and one call for the double tap. The list grows by one, so neither the
    // refusal nor the second tap leaves an extra entry.
    EXPECT_EQ(callCount("saveRuZizi"), 2);
    EXPECT_EQ(core().listRuZizis.size(), before + 1);
    EXPECT_EQ(shop.lastRequest("saveRuZizi")["playmode"], "shuffle");
    EXPECT_EQ(shop.lastRequest("saveRuZizi")["type"], "radio_client");
    EXPECT_TRUE(screen().shows(named("grp_shuffle").in("PopRuziziEdit")));
}

TEST_F(Ruzizis, UnsavedChangesOutliveAReloadAndAreSavedOnTheWayToTheFinder) {
    openHome();
    const Shared<Radio> rad = ruzizi(FAVOURITES);
    openEditor(FAVOURITES);
    screen().tap("lbl_mode");
    // Two bad names times three ways out make six refusals. Each one must keep the editor open, as
    // the next round goes on typing in it.
    for (const auto& [name, refusal] :
         {std::pair{QString(), "ruzizi_err_no_name"}, {LONG.toUpper(), "ruzizi_err_nom_existe"}}) {
        screen().fill("ti_label", name);
        for (const char* wayOut : {"bp_home", "bp_play", "bp_add_mp3"}) {
            screen().tap(named(wayOut).in("PopRuziziEdit"));
            answer(refusal);
        }
    }
    EXPECT_EQ(callCount("saveRuZizi"), 0);
    // Edits stay in the editor until they are saved; the shared record still has its old name.
    EXPECT_EQ(rad->name, FAVOURITES);

    screen().fill("ti_label", "Trésors");
    // Read before the deletion: once row 1 is gone, the track of row 2 must have moved up into its
    // place.
    const QString third = titleOf(2);
    EXPECT_FALSE(screen().shows("ico_del"));
    screen().tap(track(1));
    screen().tap("ico_del");
    answer("ruzizi_delete_mp3_confirm", "alert_no");
    screen().tap(track(1));
    screen().tap("ico_del");
    screen().tap("alert_yes");
    EXPECT_EQ(screen().text("lbl_info_nbr"), "11 tracks");
    EXPECT_EQ(titleOf(1), third);

    // The answer to an editor that has closed must not take this one over.
    core().RuziziLoadPlaylist(ruzizi(LONG));
    EXPECT_EQ(screen().text("lbl_info_nbr"), "11 tracks");

    screen().tap("bp_add_mp3");
    EXPECT_TRUE(screen().shows("PopFindMP3"));
    // The very same object, not a copy: what the finder adds lands in the RuZizi that the editor
    // shows.
    EXPECT_EQ(core().current_ruzizi_rad, rad);
    screen().tap("bp_home");

    // Until an editor is left for home, the track that plays goes to that RuZizi too.
    const QString playing = shop.player().currentQueueItem()->label;
    screen().tap("bp_add_ruzizi");
    screen().tap("bp_save");
    openEditor("Trésors");
    // Eleven tracks were left in rows 0 to 10, so the added one is row 11.
    EXPECT_EQ(titleOf(11), playing);
    Recorded home(core(), RadioEvents::VIEW_HOME);
    screen().tap("bp_back");
    EXPECT_EQ(home.count(), 1);
    EXPECT_EQ(core().current_ruzizi_rad, nullptr);
    // The way to the finder made the one save. Going back with nothing changed since must not send
    // another.
    EXPECT_EQ(callCount("saveRuZizi"), 1);

    relaunch();
    ASSERT_TRUE(ruzizi("Trésors"));
    EXPECT_EQ(ruzizi("Trésors")->playmode, "shuffle");
}

TEST_F(Ruzizis, ARowIsPlayedOrAddedToARuzizi) {
    openHome();
    openEditor(FAVOURITES);
    const Shared<MediaMP3> media = ruzizi(FAVOURITES)->playlist.at(2)->media;
    // A blacklisted track can still be played by hand, and the queue item must carry the flag
    // along.
    core().cconfig->setBlacklistFor(media->id, true);
    screen().tap(track(2));
    screen().tap("ico_play");
    const QueueItem heard = shop.nextHeard();
    EXPECT_EQ(heard.source, media->getMediaUrl());
    EXPECT_EQ(heard.type, "mp3");
    EXPECT_TRUE(heard.media->blacklist);
    screen().tap(track(4));
    portray("PopRuziziEdit");

    const auto addTo = [&](const QString& name) {
        screen().tap(named("bp_add_ruzizi").in(track(0)));
        EXPECT_FALSE(screen().shows("bp_save"));
        screen().tap(rowWith(name).in("PopRuziziSelect"));
        screen().tap("bp_save");
    };
    addTo("Idées à écouter");
    // One call leaves room for the load of the open editor alone; adding to another RuZizi must
    // not fetch a playlist.
    EXPECT_EQ(callCount("ruZiziLoadPlaylist"), 1);
    addTo(FAVOURITES);
    screen().tap("alert_yes");
    // The track is in this RuZizi already, so the alert asks first; the yes turns 12 tracks into
    // 13.
    EXPECT_EQ(screen().text("lbl_info_nbr"), "13 tracks");

    shop.service.refuse("ruZiziAddMedia");
    addTo(LONG);
    screen().tap("alert_ok");
    EXPECT_FALSE(screen().item("bp_save").isEnabled());
}

TEST_F(Ruzizis, ADragScrollsALongListAndAlwaysSendsTheOrder) {
    openHome();
    openEditor(LONG);
    screen().tap(grip(1));
    EXPECT_TRUE(screen().property(track(1), "highlighted").toBool());
    // A drag that starts on the row itself, away from its grip, must not reorder anything,
    // whichever way it goes.
    screen().drag(track(3), {0, -ROW_PITCH});
    screen().drag(track(3), {0, 2 * ROW_PITCH});
    EXPECT_EQ(callCount("ruZizisReorderPlaylist"), 0);
    // 20 pixels are less than half a row, so the track stays where it was, yet the order is sent
    // all the same.
    screen().drag(grip(1), {0, 20});
    EXPECT_EQ(callCount("ruZizisReorderPlaylist"), 1);

    const Shared<PlaylistItem> dragged = ruzizi(LONG)->playlist.at(0);
    screen().press(grip(0));
    screen().moveBy({0, 3 * ROW_PITCH});
    screen().screenshot("PopRuziziEdit-dragging");
    // Takes the held row towards the lower end of the list. No further move follows, so the list
    // must keep scrolling by itself until it reaches its end.
    screen().moveBy({0, 400});
    const QQuickItem& list = screen().item(named("lst").in("PopRuziziEdit"));
    ASSERT_TRUE(waitUntil([&] { return list.property("atYEnd").toBool(); }, 60s));
    screen().release();
    // Positions sent to the service count from 1 and rows from 0: the last of 90 tracks is
    // position 90 and row 89.
    EXPECT_EQ(shop.lastRequest("ruZizisReorderPlaylist").toList().last(),
              Value(Record{{"pl_id", dragged->id}, {"pl_position", 90}}));
    EXPECT_EQ(titleOf(89), dragged->media->label);
}

} // namespace
} // namespace tessarune::test
