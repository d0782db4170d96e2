/*
 * Edits an ambiance on screen as its owner would, and compares what the controls show, what
 * reaches the service and what a relaunch reads back. Lines are saved one at a time through
 * SAVE_LINE, whereas changes to the name, description and picture go out when the sheet is left.
 * Many checks look at the latest request or at a count of calls, so the order of the taps matters,
 * and forgetReceived() marks where a count begins. The last test feeds answers to the filter boxes
 * without a screen.
 */
#include "AmbianceScreens.h"
#include "events/Commands.h"
#include "models/ServerPlaylistItem.h"
#include "views/popups/ambiance/LineFilters.h"
#include "views/popups/filters/FilterBoxes.h"

namespace tessarune::test {
namespace {

constexpr char SAVE_LINE[] = "saveAmbianceObject";

struct AmbianceEditor : AmbianceScreens {
    /// A control of the row at that place.
    static Target inLine(int index, const Target& control) {
        // An index alone could also match rows of other lists; the stretch property singles out
        // the rows of this one. The index is captured by value, since the target is used after
        // this function has returned.
        return control.in({QString("line %1").arg(index), [index](const QQuickItem& item) {
                               return item.property("stretch").isValid() && item.property("index") == index;
                           }});
    }
    static Target nameField() { return named("ti_label").in("AmbianceSheet"); }
    void setShare(int index, int percent) {
        // The slider stands upright with 100 at the top, and the taps stay 5 percent clear of
        // either end: a share of 25 is tapped at 0.95 - 0.225 = 0.725 of the height.
        screen().tap(inLine(index, "slider_percent"), {0.5, 0.95 - 0.9 * percent / 100});
    }
    // Speaks of the latest saved line, whichever row it belongs to.
    QString sent(const char* key) const { return shop.lastRequest(SAVE_LINE)[key].toText(); }

    /// Stores an ambiance whose lines show in the order given.
    void store(const QString& name, const demo::Rows& lines) {
        shop.service.edit([&](demo::Database& db) {
            const int id = db.ambiances.insert({{"AMB_CCC_ID", demo::DemoShop::ID}, {"AMB_LABEL", name}});
            // The newest line shows at the top, so the last one given is inserted first. The
            // ambiance goes in before them all, as each line needs its id.
            for (auto line = lines.rbegin(); line != lines.rend(); ++line)
                db.ambianceLines.insert(demo::joined(*line, {{"AMOB_AMB_ID", id}}));
        });
    }
};

TEST_F(AmbianceEditor, BuildsAMixThatAFreshLoginFinds) {
    openHome();
    openNewAmbiance();
    screen().fill("ti_label", "Sunday brunch");
    screen().tap("bp_save");
    portray("PopAmbianceEdit-empty");
    EXPECT_EQ(screen().property("lst_styles", "count"), 21);
    // A line has no row, and so cannot be saved a second time, until the service has given it its id.
    stallService(SAVE_LINE);
    for (const char* style : {"Variété française", "Pop", "Pop"})
        tapStyle(style);
    EXPECT_EQ(screen().property("lst_selection", "count"), 0);
    releaseService();
    EXPECT_EQ(screen().property("lst_selection", "count"), 3);

    shop.service.forgetReceived();
    screen().press(inLine(0, "slider_percent"));
    // Moving 24 up takes the share from 50 to 75, which the check after the relaunch finds. The
    // drag itself sends nothing; the release sends one request.
    screen().moveBy({0, -24});
    EXPECT_EQ(screen().text("dataTip"), "Often");
    EXPECT_EQ(callCount(SAVE_LINE), 0);
    screen().release();
    EXPECT_EQ(callCount(SAVE_LINE), 1);

    screen().fill(inLine(0, "ti_label"), "Easy pop");
    // The stored tempo text follows a fixed order, not that of the taps, and cb_tempo_down stands
    // for two values, lovetempo and downtempo.
    for (const char* box : {"cb_tempo_middle", "cb_tempo_down", "cb_ensemble_vocal", "cb_sexe_feminin", "cb_hit"})
        screen().tap(inLine(0, box));
    screen().tap(inLine(0, withText("French")));
    screen().tap(inLine(0, withText("English")));
    screen().tap(inLine(0, named("marker").in("decade2010")));
    const QStringList years = screen().texts(inLine(0, "years"));
    screen().tap(inLine(0, "bp_sous_genres"));
    const QStringList genres = screen().texts(named("lst").in("PopSousGenreSelector"));
    ASSERT_GE(genres.size(), 2);
    // Tapped against the order of the list, because genres are stored as chosen: the second comes
    // before the first.
    screen().tap(withText(genres[1]).in("PopSousGenreSelector"));
    screen().tap(withText(genres[0]).in("PopSousGenreSelector"));
    portray("PopSousGenreSelector");
    screen().tap("bp_valid");
    setShare(2, 25);
    screen().tap(inLine(0, "bmp"));
    portray("PopAmbianceEdit");

    screen().tap("bp_play");
    EXPECT_EQ(core().playlistActual->played_name, "Sunday brunch");
    screen().tap("bp_home");
    // Counted since forgetReceived(): the ambiance itself was stored with bp_save and has not
    // changed, so leaving sends nothing for it.
    EXPECT_EQ(callCount("saveAmbiance"), 0);

    relaunch();
    // Newest first: index 0 is the Pop line that was edited, 1 the untouched Pop and 2 the French
    // style.
    const SharedList<AmbianceObjectItem> lines = ambiance("Sunday brunch")->list_amob.items();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ((QList{lines[0]->percent, lines[1]->percent, lines[2]->percent}), (QList{75, 50, 25}));
    const AmbianceObjectItem& pop = *lines[0];
    EXPECT_EQ((QStringList{pop.label, pop.type, pop.f_tempo, pop.f_ensemble, pop.f_sexe, pop.f_auxtag, pop.f_langue,
                           pop.f_years, pop.f_genre}),
              (QStringList{"Easy pop", "SQL_STYLE", "lovetempo;downtempo;midtempo;", "vocal;", "femme;", "hit;",
                           "francais;anglais;", years.join(';') + ';', genres[1] + ';' + genres[0] + ';'}));
    // Joined, the four texts are empty only if each one is: the filters of one Pop line must not
    // reach the other.
    EXPECT_EQ(lines[1]->f_tempo + lines[1]->f_langue + lines[1]->f_years + lines[1]->f_genre, "");

    // What the controls read back is what they write.
    const Record stored = pop.object();
    openAmbiance("Sunday brunch");
    EXPECT_TRUE(screen().shows(inLine(0, named("dot").in("decade2010"))));
    // Off and on again ends where it began, but the line is saved anew from what the controls
    // hold. A value that they failed to read back would be missing from the last request.
    screen().tap(inLine(0, "cb_hit"));
    screen().tap(inLine(0, "cb_hit"));
    screen().tap(inLine(0, "bp_sous_genres"));
    screen().tap("bp_valid");
    EXPECT_EQ(shop.lastRequest(SAVE_LINE), Value(stored));
}

TEST_F(AmbianceEditor, ChecksAndSavesItsOwnFieldsWhenLeft) {
    openHome();
    // Made after openHome(), so that showing the home screen at the start is not counted.
    Recorded home(core(), RadioEvents::VIEW_HOME);
    openAmbiance("Samedi animé");
    screen().tap(named("bmp").in("AmbianceSheet"));
    screen().tap("picture15");
    EXPECT_TRUE(screen().property(nameField(), "readOnly").toBool());
    screen().tap("bp_edit");
    EXPECT_TRUE(screen().item(nameField()).hasActiveFocus());
    screen().fill("ti_info", "Description");
    for (const auto& [name, refusal] :
         {std::pair{"", "ambiance_err_no_name"}, {"élégance", "ambiance_err_nom_existe"}}) {
        screen().fill(nameField(), name);
        screen().tap("bp_back");
        answer(refusal);
        EXPECT_EQ(screen().property(nameField(), "text"), name);
    }
    // Neither count can be negative, so a sum of 0 means that nothing was saved and that the sheet
    // was not left.
    EXPECT_EQ(callCount("saveAmbiance") + home.count(), 0);

    // Differs from the ambiance's own name in capitals alone, which must not be refused as a name
    // already taken.
    screen().fill(nameField(), "SAMEDI animé");
    screen().tap("bp_home");
    EXPECT_EQ(home.count(), 1);
    EXPECT_EQ(callCount(SAVE_LINE), 0);
    relaunch();
    const Shared<AmbianceItem> kept = ambiance("SAMEDI animé");
    ASSERT_TRUE(kept);
    // The word typed above, Description, is stored as no description at all.
    EXPECT_EQ(kept->info, "");
    EXPECT_EQ(kept->picnum, 15);
}

TEST_F(AmbianceEditor, ItsNameAndDescriptionLookEditableAndATapEditsThem) {
    openHome();
    openAmbiance("Samedi animé");
    const Target description = named("ti_info").in("AmbianceSheet");
    for (const Target& field : {nameField(), description}) {
        EXPECT_EQ(screen().item(field).opacity(), 1);
        EXPECT_TRUE(screen().property(field, "readOnly").toBool());
    }
    screen().tap(description);
    EXPECT_TRUE(screen().item(description).hasActiveFocus());
    screen().fill(description, "Busy afternoons");
    // A tap on one field opens both for editing, though the focus goes to the one tapped.
    EXPECT_FALSE(screen().property(nameField(), "readOnly").toBool());
    screen().tap("bp_home");
    relaunch();
    EXPECT_EQ(ambiance("Samedi animé")->info, "Busy afternoons");
}

TEST_F(AmbianceEditor, AFilterKeepsItsTextUntilItsListHasCome) {
    store("Stored", {{{"AMOB_STYLE", "pop"},
                      {"AMOB_F_LANGUE", "anglais;"},
                      {"AMOB_F_YEARS", "1984;"},
                      {"AMOB_F_AUXTAG", "hit;"},
                      {"AMOB_F_GENRE", "long gone;"}}});
    openHome();
    // With neither list there, the controls cannot tell which stored filters are on offer. A save
    // must then send the stored texts back unchanged.
    shop.service.refuse("listFiltersForStyle");
    shop.service.refuse("listGenresForStyle");
    openAmbiance("Stored");
    EXPECT_EQ(shop.takeAlerts().size(), 1);
    EXPECT_FALSE(screen().item("cb_hit").isEnabled() || screen().shows("decade1980"));
    setShare(0, 100);
    screen().tap("bp_sous_genres");
    EXPECT_EQ(shop.takeAlerts().size(), 1);
    portray("PopSousGenreSelector-failed");
    screen().tap("bp_valid");

    shop.service.restoreAll();
    stallService("listGenresForStyle");
    // Confirmed while the list is still on its way, which must leave the genre as much alone as a
    // refusal does.
    screen().tap("bp_sous_genres");
    screen().tap("bp_valid");
    releaseService();
    EXPECT_EQ((QStringList{sent("percent"), sent("f_langue"), sent("f_years"), sent("f_auxtag"), sent("f_genre")}),
              (QStringList{"100", "anglais;", "1984;", "hit;", "long gone;"}));

    // The list has come by now. The stored genre is not in it, so confirming drops it.
    screen().tap("bp_sous_genres");
    screen().tap("bp_valid");
    EXPECT_EQ(sent("f_genre"), "");
    core().dispatch(Commands::LIST_GENRES_FOR_STYLE, {{"style", "pop"}});
    shop.settle();
    // The selector was opened three times and the command asks once more, yet three calls are
    // counted: one of the four is met by an answer already held.
    EXPECT_EQ(callCount("listGenresForStyle"), 3);
}

TEST_F(AmbianceEditor, AFirstFilterAppliesAtOnce) {
    const Record unfiltered{{"AMOB_STYLE", "pop"}, {"AMOB_F_ENABLED", "0"}};
    store("Plain", {unfiltered, unfiltered});
    openHome();
    openAmbiance("Plain");
    // A change of share alone leaves the filters switched off.
    setShare(0, 100);
    EXPECT_EQ(sent("f_enabled"), "0");
    screen().tap(inLine(0, withText("English")));
    EXPECT_EQ(sent("f_enabled"), "1");

    // This line began with the same content but is its own, so the language chosen for the first
    // must not appear in its request.
    screen().tap(inLine(1, "bp_sous_genres"));
    screen().tap(withText("pop rock").in("PopSousGenreSelector"));
    screen().tap("bp_valid");
    EXPECT_EQ((QStringList{sent("f_langue"), sent("f_genre"), sent("f_enabled")}), (QStringList{"", "pop rock;", "1"}));
}

TEST_F(AmbianceEditor, RecycledRowsShowAndSaveTheirOwnLines) {
    demo::Rows lines;
    for (int index = 0; index < 12; ++index)
        lines.append({{"AMOB_STYLE", "pop"}, {"AMOB_LABEL", QString("Line %1").arg(index)}, {"AMOB_PERCENT", 50}});
    store("Long", lines);
    openHome();
    openAmbiance("Long");
    // The first line gets values unlike those of the rest; they would show up further down if a
    // reused row kept them.
    screen().tap(inLine(0, withText("English")));
    screen().tap(inLine(0, "cb_tempo_up"));
    setShare(0, 100);
    // Not sent yet: this name goes out as the last request of the test, when the sheet is left.
    screen().fill(inLine(0, "ti_label"), "Opener");
    shop.service.forgetReceived();
    for (int index = 1; index < 12; ++index) {
        EXPECT_EQ(screen().text(inLine(index, "ti_label")), QString("Line %1").arg(index));
        EXPECT_EQ(screen().property(inLine(index, "slider_percent"), "value"), 50);
        EXPECT_EQ(screen().property(inLine(index, "cb_tempo_up"), "checked"), false);
    }
    screen().tap(inLine(11, "cb_hit"));
    EXPECT_EQ((QStringList{sent("label"), sent("percent"), sent("f_tempo"), sent("f_langue")}),
              (QStringList{"Line 11", "50", "", ""}));

    screen().fill(inLine(10, "ti_label"), "Doomed");
    screen().tap(inLine(10, "bp_delete"));
    answer("ambiance_warning_del_ambiance_obj", "alert_no");
    EXPECT_EQ(callCount("delAmbianceObject"), 0);
    screen().tap(inLine(10, "bp_delete"));
    answer("ambiance_warning_del_ambiance_obj", "alert_yes");
    EXPECT_EQ(screen().text(inLine(10, "ti_label")), "Line 11");

    tapStyle("Blues");
    // A new line goes in at the top and the list scrolls there, which moves Opener from row 0 to
    // row 1.
    EXPECT_EQ(screen().property("lst_selection", "atYBeginning"), true);
    EXPECT_EQ(screen().text(inLine(1, "ti_label")), "Opener");
    // Named after its style, the new line shows its name as it is stored, and a rename sends just what was typed.
    EXPECT_EQ(sent("label"), "blues");
    EXPECT_EQ(screen().text(inLine(0, "ti_label")), "blues");
    // Near the right end, so that the cursor lands behind the text and typing adds to it.
    screen().tap(inLine(0, "ti_label"), {0.95, 0.5});
    screen().type(" acoustic");
    setShare(0, 25);
    EXPECT_EQ(sent("label"), "blues acoustic");
    screen().tap("bp_home");
    EXPECT_EQ(sent("label"), "Opener");
    EXPECT_EQ(callCount(SAVE_LINE), 4);
}

TEST(AmbianceFilterBoxes, AreOfferedAsTheServiceHasMusic) {
    using enum FilterBoxes::Box;
    // Either lovetempo or downtempo offers the one box TempoDown. A hit that is missing or 0, as
    // text or number, offers nothing, while both 07 and many offer Hit.
    const std::pair<Record, int> cases[] = {
        {{}, 0},
        {{{"tempo", ValueList{"downtempo", "uptempo"}}, {"hit", "0"}}, TempoDown | TempoUp},
        {{{"tempo", ValueList{"lovetempo", "midtempo"}}, {"hit", 0}}, TempoDown | TempoMiddle},
        {{{"ensemble", ValueList{"vocal"}}, {"sexe", ValueList{"homme"}}, {"hit", "07"}}, Vocal | Male | Hit},
        {{{"ensemble", ValueList{"instrumental"}}, {"sexe", ValueList{"femme"}}}, Instrumental | Female},
        {{{"hit", "many"}}, Hit}};
    for (const auto& [answer, offered] : cases) {
        FilterBoxes boxes;
        offerBoxes(boxes, answer);
        EXPECT_EQ(boxes.property("offered"), offered) << qPrintable(Value(answer).toText());
    }
}

} // namespace
} // namespace tessarune::test
