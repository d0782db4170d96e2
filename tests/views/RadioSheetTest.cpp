/*
 * Opens the information sheet of a radio from its tile and checks the texts it shows and what its
 * play button starts. The answer to getInfosRadio fills the sheet; when that is refused, what the
 * tile already knew remains. A plain test covers the function that turns recommendations into
 * lines.
 */
#include "browser/BrowserTest.h"

#include "views/popups/radio/RadioFigures.h"

namespace tessarune::test {
namespace {

using testing::ElementsAre;

class RadioSheet : public BrowserTest {};

TEST_F(RadioSheet, DescribesARadioAndPlaysIt) {
    openHome();
    tap("bp_info", "suggestions", "Café du matin");
    EXPECT_EQ(screen().item(named("box").in("PopRadioInfo")).width(), 600);
    portray("PopRadioInfo");
    screen().tap(named("bp_play").in("PopRadioInfo"));
    EXPECT_EQ(played(), "BASIC_SUGGESTION 101");
    screen().tap("grp_close");

    // The name differs from the tile's "Rock", so the title shows whether the answer was used. The
    // description holds one text for each language, and the sheet picks the English one.
    const Record radio{{"RAD_ID", "202"}, {"RAD_NAME", "Rock!"}, {"RAD_INFO", "fr:Guitares;en:Guitars;"}};
    const Record figures{{"radio", radio},       {"count", "20"},   {"duration", "5400"},  {"tendances", "Indie"},
                         {"langues", "anglais"}, {"tempo", "fast"}, {"artistes", "Ann,Bo"}};
    shop.service.answer("getInfosRadio", Record{{"code", "OK"}, {"result", figures}});
    tap("bp_info", "genres", "Rock");
    // The duration is cut to whole hours, so 5400 seconds read as 1. The language is translated,
    // while the tempo is shown as it came.
    EXPECT_THAT(screen().texts("PopRadioInfo"),
                ElementsAre("Rock!", "Guitars", "20 tracks / 1 hours", "Play now", "Trends", "Indie", "Languages",
                            "English", "Tempo", "fast", "Artists", "-  Ann\n- Bo"));
    screen().tap(named("bp_play").in("PopRadioInfo"));
    EXPECT_EQ(played(), "BASIC_GENRE 202");
}

TEST_F(RadioSheet, KeepsWhatItKnowsWhenRefusedAndPlaysOnlyWithTheRight) {
    shop.service.setAccount({{"CCC_ADMIN_PARAMS", "1111110111111111"}});
    shop.service.refuse("getInfosRadio");
    openHome();
    tap("bp_info", "genres", "Rock");
    screen().tap("alert_ok");
    // Exactly two texts may be left, the name and one other, so there is no play label among them.
    EXPECT_THAT(screen().texts("PopRadioInfo"), ElementsAre("Rock", testing::_));
}

TEST(RadioFigures, RecommendationsAreLookedUpOnlyInAList) {
    EXPECT_EQ(radioRecommendationLines("Anywhere"), "Anywhere");
    // In a list, a known name gives its line, an empty entry a blank line, and an unknown name
    // nothing. Text without a semicolon, as above, is returned untouched even if unknown.
    EXPECT_EQ(radioRecommendationLines("Boutiques;;Nowhere;Parkings"), "Boutiques\n\nParkings\n");
}

} // namespace
} // namespace tessarune::test
