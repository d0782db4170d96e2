/*
 * Checks what the player screen tells about the sound, the play mode and the state of the shop.
 * Most steps dispatch a RadioEvents event or change a setting through the core, then read the
 * labels, the cover and the boxes back from the screen. Tests that need a real track take it from
 * the last item heard after the home screen has opened. The last test also follows the help button
 * and the start mode into the fake device.
 */
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/Radio.h"
#include "models/ServerPlaylistItem.h"
#include "support/screen/ScreenTest.h"
#include "views/player/information/PlayerInformationPresenter.h"

namespace tessarune::test {
namespace {

using testing::ElementsAre;

struct NowPlaying : ScreenTest {
    QString label(const char* name) { return screen().property(name, "text").toString(); }
    // Drops the web address of the core, so that the checks compare the path and the query alone.
    QString cover() { return screen().property("PlayerInformation", "track.cover").toString().remove(core().URL_WEB); }
    bool coverShows() { return screen().shows("img_cover"); }
    // The box means the reverse of the blacklist: checked is a track that may play.
    bool isAllowed() { return screen().property("cb_blacklist", "checked").toBool(); }
};

TEST_F(NowPlaying, FollowsATrackFromItsTagsToItsFadeOut) {
    openHome();
    const QueueItem track = shop.heard.last();
    EXPECT_EQ(label("lbl_titre"), track.media->title);
    EXPECT_EQ(label("lbl_artiste"), track.media->artist);
    EXPECT_EQ(cover(), "php_image.php?hash=" + track.media->md5);
    EXPECT_EQ(PlayerInformationPresenter::mp3_image_source, core().URL_WEB + cover());
    EXPECT_TRUE(coverShows());

    // With empty tags the title falls back to the label of the queue item.
    core().dispatch(RadioEvents::PLAYER_ID3, {track.source, {}});
    EXPECT_EQ(label("lbl_titre"), track.label);
    // Tags come from outside the program. Markup must appear as typed, 500 letters must be cut to
    // the width of the label, and a first letter é must become É.
    const QString hostile = "<b>iPhone</b>" + QString(500, 'w');
    core().dispatch(RadioEvents::PLAYER_ID3, {track.source, {.songName = QString("é") + hostile, .artist = hostile}});
    EXPECT_EQ(label("lbl_titre"), QString("É") + hostile);
    EXPECT_TRUE(screen().property("lbl_titre", "truncated").toBool());
    screen().expectReadableTexts();

    core().dispatch(RadioEvents::PLAYER_MP3_FADEOUT, track);
    // Joined, so that a single check proves both labels empty.
    EXPECT_EQ(label("lbl_titre") + label("lbl_artiste"), "");
    EXPECT_FALSE(coverShows());
    EXPECT_FALSE(screen().shows("grp_track"));
}

TEST_F(NowPlaying, ASoundWithoutARecordHasACoverOnlyByItsHashAndNoShortcuts) {
    openHome();
    const QString before = cover();
    core().dispatch(RadioEvents::PLAYER_LOAD_SOUND, {.source = "http://host/top_horaires/top_11.mp3"});
    // A file name without a hash gives no new cover, so the one before it stays.
    EXPECT_EQ(cover(), before);
    EXPECT_FALSE(screen().shows("grp_track"));

    // The 32 letters stand for the hash, and the rest of the file name follows them into the
    // query. There "&" must remain %26 and "=" become %3D; a bare "&" would start a second
    // parameter.
    const QString hash(32, 'A');
    core().dispatch(RadioEvents::PLAYER_LOAD_SOUND, {.source = "file:///secours/" + hash + "%26a=b.mp3"});
    EXPECT_EQ(cover(), "php_image.php?hash=" + hash + "%26a%3Db");
    EXPECT_FALSE(screen().shows("grp_track"));
}

TEST_F(NowPlaying, TheBlacklistBoxActsOnThePlayingTrackAndFollowsItsChangesAlone) {
    openHome();
    const int id = shop.heard.last().media->id;
    EXPECT_TRUE(isAllowed());
    screen().tap("cb_blacklist");
    EXPECT_FALSE(isAllowed());
    EXPECT_TRUE(core().cconfig->getBlacklistFor(id));
    EXPECT_EQ(shop.lastRequest("updateBlacklist")["med_id"], id);

    // Allowing another track is the telling half: a box that followed any change would be checked
    // again here.
    core().cconfig->setBlacklistFor(id + 1, true);
    core().cconfig->setBlacklistFor(id + 1, false);
    EXPECT_FALSE(isAllowed());
    core().cconfig->setBlacklistFor(id, false);
    EXPECT_TRUE(isAllowed());
}

TEST_F(NowPlaying, NamesThePlayMode) {
    openHome();
    // Announces a playlist of the given type and returns the texts of the mode panel, which the
    // checks compare in order.
    const auto start = [this](const char* type, int id, const char* name) {
        const auto playlist = std::make_shared<ServerPlaylistItem>();
        playlist->play_type = type;
        playlist->played_id = id;
        playlist->played_name = name;
        playlist->picnum = 7;
        core().dispatch(RadioEvents::PLAYLIST_STARTED, playlist);
        return screen().texts("grp_mode");
    };
    const auto described = core().listAmbiances.find([](const AmbianceItem& a) { return a.label == "Élégance"; });
    const auto plain = core().listAmbiances.find([](const AmbianceItem& a) { return a.info.isEmpty(); });
    const int genre = core().listRadiosGenre.at(0)->id;

    EXPECT_THAT(start("BASIC_RUZIZI", 1, "Brunch"), ElementsAre("RUZIZI", "Brunch"));
    EXPECT_THAT(start("BASIC_AMBIANCE", plain->id, "Soul"), ElementsAre("AMBIANCES", "Soul"));
    EXPECT_THAT(start("BASIC_AMBIANCE", described->id, "Soir"),
                ElementsAre("AMBIANCES", "Soir", "\"Pour les soirées privées\""));
    // Suggestions and genres take their text from the core by id; the name sent along must not
    // appear.
    EXPECT_THAT(start("BASIC_SUGGESTION", 102, "unused"),
                ElementsAre("OUR SUGGESTIONS", '"' + core().getSuggestionInfo(102) + '"'));
    EXPECT_THAT(start("BASIC_GENRE", genre, "unused"),
                ElementsAre("OUR GENRES", '"' + core().getGenreInfo(genre) + '"'));
    // The picture of a genre is named after its id.
    EXPECT_TRUE(screen().property("img_mode", "source").toString().endsWith(QString("%1.jpg").arg(genre)));
    const QStringList programme = start("GRID_MODEL", 1, "defaut");
    // The stored name "defaut" is a key for the default programme and is shown translated.
    EXPECT_THAT(programme, ElementsAre("MY PROGRAMMES", qtTrId("all_label_par_defaut")));
    EXPECT_TRUE(screen().property("img_mode", "ready").toBool());
    // An unknown type shows neither itself nor its name: the panel reads as it did for the
    // programme.
    EXPECT_EQ(start("SOMETHING_NEW", 1, "Other"), programme);

    // No new playlist is announced, so the label must translate itself when the language changes.
    core().setLangue("fr_FR");
    EXPECT_EQ(label("lbl_mode"), "MES PROGRAMMES");
}

TEST_F(NowPlaying, SaysWhyAClosedShopIsSilent) {
    // These opening hours leave the shop closed when the test starts, and the status must say so.
    shop.service.setAccount({{"CCC_BASIC_HORAIRES", "14:00,19:00"}});
    openHome();
    EXPECT_EQ(label("lbl_status"), qtTrId("playing_closed"));
    portray("ViewPlayer-closed");
}

TEST_F(NowPlaying, HelpSpeaksTheLanguageAndTheStartModeIsKept) {
    openHome();
    screen().tap("bp_help");
    core().setLangue("es_ES");
    screen().tap("bp_help");
    const QString host = shop.settings.helpHost;
    // The tap before the change of language opens the guide, the one after it the tutorials page,
    // both on the host from the settings.
    EXPECT_THAT(shop.device().runtime.opened,
                ElementsAre("https://" + host + "/zedadizu/aide/pdf/tessarune/User_Guide_tessarune.pdf",
                            "http://" + host + "/zedadizu/aide/appFaq/view/Fr/Global/tutos.html"));

    screen().tap("bp_minimize");
    // The window is minimised after a short delay, so the clock has to move before the check.
    shop.clock.advance(50ms);
    EXPECT_TRUE(shop.device().runtime.minimised);

    relaunch();
    // The choice is stored, so the button comes back in its mini state and the next tap returns to
    // normal.
    EXPECT_TRUE(screen().property("bp_minimize", "mini").toBool());
    screen().tap("bp_minimize");
    shop.clock.advance(50ms);
    EXPECT_FALSE(shop.device().runtime.minimised);
    EXPECT_EQ(shop.device().stores.open("TessaruneStartMode").value("startmode"), "normal");
}

} // namespace
} // namespace tessarune::test
