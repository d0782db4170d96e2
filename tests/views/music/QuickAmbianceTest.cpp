/*
 * Walks through the small window that makes an ambiance, reached from the home screen, from the
 * playing track and from a track in the finder. Each test fills the window by taps, then compares
 * the last request to the service, or the record read back through the core, with what was
 * entered. The fixture is a plain alias, so all helpers come from AmbianceScreens.
 */
#include "AmbianceScreens.h"
#include "models/MediaMP3.h"

namespace tessarune::test {
namespace {

using QuickAmbiance = AmbianceScreens;

TEST_F(QuickAmbiance, CreatesOneRecordWhateverGoesWrongFirst) {
    openHome();
    openNewAmbiance();
    screen().tap("bp_save");
    answer("ambiance_err_no_name");
    screen().fill("ti_label", "ÉLÉGANCE");
    screen().tap("bp_save");
    // The demo shop has "Élégance", so a name differing in case alone, accents included, counts as
    // taken. Both refusals come before any request, hence the count of 0.
    answer("ambiance_err_nom_existe");
    EXPECT_EQ(screen().text("ti_label"), "ÉLÉGANCE");
    EXPECT_EQ(callCount("saveAmbiance"), 0);

    screen().fill("ti_label", "Sunday brunch");
    screen().fill("ta_description", "Warm and unhurried, until noon");
    portray("PopAmbianceAdd");
    shop.service.refuse("saveAmbiance");
    screen().tap("bp_save");
    EXPECT_EQ(shop.takeAlerts().size(), 1);
    shop.service.restore("saveAmbiance");

    stallService("saveAmbiance");
    screen().tap("bp_save");
    screen().tap("bp_save");
    // While the save is held up, news of another ambiance arrives; the window must wait for its
    // own answer.
    core().dispatch(RadioEvents::AMBIANCE_SAVED, ambiance("Élégance"));
    EXPECT_TRUE(screen().shows("PopAmbianceAdd"));
    releaseService();
    // One refused call plus one for the double tap: the second tap must not send a second record.
    EXPECT_EQ(callCount("saveAmbiance"), 2);
    EXPECT_FALSE(screen().shows("PopAmbianceAdd"));
    EXPECT_EQ(screen().text(named("lbl_title").in("PopAmbianceEdit")), "Sunday brunch");
    EXPECT_EQ(shop.lastRequest("saveAmbiance")["ccc_id"].toInt(), demo::DemoShop::ID);
    EXPECT_EQ(shop.lastRequest("saveAmbiance")["info"].toText(), "Warm and unhurried, until noon");
}

TEST_F(QuickAmbiance, MakesOneFromThePlayingTrackAndRenamesItLater) {
    openHome();
    const Shared<MediaMP3> playing = shop.player().currentQueueItem()->media;
    screen().tap("bp_amb_from_mp3");
    EXPECT_EQ(screen().property("ti_label", "text"), "");
    screen().fill("ti_label", "More of this");
    screen().tap(named("bmp").in("PopAmbianceAdd"));
    screen().tap("picture4");
    portray("PopAmbianceAdd-track");
    screen().tap("bp_save");
    EXPECT_FALSE(screen().shows("PopAmbianceAdd") || screen().shows("PopAmbianceEdit"));

    relaunch();
    openAmbiance("More of this");
    EXPECT_EQ(screen().text("lbl_track"), playing->label + " – " + playing->artist);
    screen().fill("ti_label", "Just like that");
    screen().tap("bp_save");
    EXPECT_FALSE(screen().shows("PopAmbianceAdd") || screen().shows("PopAmbianceEdit"));

    relaunch();
    EXPECT_FALSE(ambiance("More of this"));
    const Shared<AmbianceItem> kept = ambiance("Just like that");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->from_med_id, playing->id);
    EXPECT_EQ(kept->picnum, 4);
    EXPECT_EQ(kept->list_amob.items().size(), 1);
}

TEST_F(QuickAmbiance, MakesOneFromATrackThatWasFound) {
    openHome();
    openFinder();
    tapStyle("Jazz");
    screen().tap(named("bp_amb_from_media").in(track(1)));
    screen().fill("ti_label", "Blue hour");
    screen().tap("bp_save");
    ASSERT_TRUE(ambiance("Blue hour"));
    // The request carries just the track's id, so the catalogue gives the title to compare with
    // row 1.
    const demo::Track* origin = shop.service.catalogue().track(shop.lastRequest("saveAmbiance")["from_med_id"].toInt());
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->title, titleOf(1));
    EXPECT_EQ(ambiance("Blue hour")->list_amob.at(0)->style, "jazz");
}

} // namespace
} // namespace tessarune::test
