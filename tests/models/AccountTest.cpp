/*
 * Checks how CCConfig and AdminParamsItem read the service's records, apply their rules and give
 * the form that goes back. Tests that only read use a config without an owner. OwnedConfig is
 * itself the owner: it lends its config a command bus and the lists where favourites find their
 * targets, and its listeners keep the form of each command sent, so a test can check both the
 * changed state and what was announced.
 */
#include "events/Commands.h"
#include "models/AdminParamsItem.h"
#include "models/AmbianceItem.h"
#include "models/CCConfig.h"
#include "models/CCModels.h"
#include "models/Radio.h"
#include "models/RecordLists.h"
#include "support/Testing.h"

#include <cmath>

namespace tessarune::test {
namespace {

using testing::ElementsAre;

// The null owner is enough for reading and writing; changes that send commands are tested through
// OwnedConfig.
CCConfig configOf(const Record& record) {
    return {record, nullptr};
}

TEST(CCConfig, GoesBackToTheServiceAsItCame) {
    // Numbers come as text or as numbers, and some fields are left out or empty on purpose, to
    // show what takes their place.
    const CCConfig config = configOf({{"CCC_ID", "12"},
                                      {"CCC_CLIENTID", 34},
                                      {"CCC_TOP", "1"},
                                      {"CCC_TOPS", "0110"},
                                      {"CCC_TOP_FOLDER", "fr/"},
                                      {"CCC_LOGIN", "shop"},
                                      {"CCC_PASS", "secret"},
                                      {"CCC_NBR_CRENEAU", "3.9"},
                                      {"CCC_MODEL", ""},
                                      {"CCC_ACTIVITY", "bar"},
                                      {"CCC_BASIC_STYLES", ""},
                                      {"CCC_BASIC_HORAIRES", "08:30,19:00"},
                                      {"CCC_LAST_PLAYED_ID", "7"},
                                      {"CCC_LAST_PLAYED_TYPE", "GRID_MODEL"},
                                      {"CCC_MQTT_EN", "true"},
                                      {"CCC_MQTT_GRP", ""},
                                      {"CCC_ACCOUNT_COPY_EN", "1"},
                                      {"CCC_VOL_MP3", "0.45"}});

    // Numbers come out as integers, "3.9" cut to 3, and an empty model becomes "Défaut". Flags go
    // back as "0" or "1", even when read as "true", except account_copy_en, which is a boolean.
    // Missing flags give "0", while missing folders and the like stay without a value.
    const Record expected{{"id", 12},
                          {"clientid", 34},
                          {"top", "1"},
                          {"tops", "0110"},
                          {"top_folder", "fr/"},
                          {"login", "shop"},
                          {"pass", "secret"},
                          {"add_radio", "0"},
                          {"auto_creneau", "0"},
                          {"nbr_creneau", 3},
                          {"background", {}},
                          {"model", "Défaut"},
                          {"compressor_en", "0"},
                          {"activity", "bar"},
                          {"basic_styles", ""},
                          {"basic_horaires", "08:30,19:00"},
                          {"last_played_id", 7},
                          {"last_played_type", "GRID_MODEL"},
                          {"mqtt_en", "1"},
                          {"secours", {}},
                          {"account_copy_en", true},
                          {"sugest_zone", {}},
                          {"sensible_en", "0"}};
    EXPECT_EQ(wireForm(config.object()), wireForm(expected));
    // The group and the volumes are not part of the form sent back, so they are checked on their
    // own. A missing volume is not-a-number, which equals nothing and needs isnan.
    EXPECT_EQ(config.mqtt_grp, "none");
    EXPECT_EQ(config.vol_mp3, 0.45);
    EXPECT_TRUE(std::isnan(config.vol_pub));
}

TEST(CCConfig, OffersOnlyTheFallbackFoldersOfItsRestriction) {
    // Without a restriction only "HalvernSecours" is held back; with one, only the folder that
    // carries its text remains.
    const ValueList folders{"Jazz", "HalvernSecours", "_caspilo_Pop"};
    EXPECT_THAT(configOf({{"secours_dirs", folders}}).secours_dirs, ElementsAre("Jazz", "_caspilo_Pop"));
    EXPECT_THAT(configOf({{"secours_dirs", folders}, {"CCC_SECOURS_RESTRICTION", "_caspilo_"}}).secours_dirs,
                ElementsAre("_caspilo_Pop"));
}

TEST(CCConfig, ReadsTheOpeningHours) {
    // Gives opening hour, opening minute, closing hour and closing minute: the first flag chooses
    // hour or minute, the second opening or closing.
    const auto pieces = [](const Value& hours) {
        const CCConfig config = configOf({{"CCC_BASIC_HORAIRES", hours}});
        return QList{config.getHoraireIndex(true, true), config.getHoraireIndex(false, true),
                     config.getHoraireIndex(true, false), config.getHoraireIndex(false, false)};
    };
    EXPECT_THAT(pieces("08:30,19:05"), ElementsAre(8, 30, 19, 5));
    // A part left empty beside the comma reads as 0, while no value at all gives -1 throughout, so
    // midnight and "not set" stay distinct.
    EXPECT_THAT(pieces("9,"), ElementsAre(9, 0, 0, 0));
    EXPECT_THAT(pieces({}), ElementsAre(-1, -1, -1, -1));
}

TEST(CCConfig, AnHourFlagLandsOnItsOwnHourEvenInAShortMask) {
    // The mask has one character per hour, counted from 0. Setting hour 4 has to fill the gap with
    // zeros first, giving "01001"; clearing hour 1 then leaves "00001". An hour beyond the end
    // reads as off.
    CCConfig config = configOf({{"CCC_TOPS", "01"}});
    config.setHour(4, true);
    config.setHour(1, false);
    EXPECT_EQ(config.tops, "00001");
    EXPECT_TRUE(config.hour(4));
    EXPECT_FALSE(config.hour(23));
}

struct OwnedConfig : testing::Test, CCConfigOwner {
    OwnedConfig() {
        genres.append(std::make_shared<Radio>(Record{{"RAD_ID", 5}, {"RAD_NAME", "Jazz"}, {"RAD_PICNUM", 9}}));
        // Keeps the form at the moment of the command, so later changes to the item do not alter
        // what was noted.
        const auto note = [this](const auto& item) { sent.append(item->object()); };
        listening += bus.listen(Commands::UPDATE_FAVORIS, note);
        listening += bus.listen(Commands::UPDATE_BLACKLIST, note);
    }
    EventDispatcher& commandBus() override { return bus; }
    // The empty list fills two of the places, so only the genre list can give radio 5 a name and a
    // picture.
    FavorisTargets favorisTargets() const override { return {none, genres, none, ambiances, grids}; }

    EventDispatcher bus;
    Subscriptions listening;
    QList<Record> sent;
    ObservableList<Radio> none, genres;
    ObservableList<AmbianceItem> ambiances;
    ObservableList<CCModelGroupeItem> grids;
    // Declared last, so the bus and the lists it reaches through its owner are built before it and
    // destroyed after it.
    CCConfig config{{{"CCC_CLIENTID", 34}}, this};
};

TEST_F(OwnedConfig, AFavouriteIsDescribedByItsTargetAndRemovedOneAtATime) {
    config.setFavorisFor(true, 0, 5, 0, CCFavorisItem::TYPE_GENRE);
    // The same number under another type is a favourite of its own; its target is not found, so it
    // has no label and picture 1.
    config.setFavorisFor(true, 0, 5, 0, CCFavorisItem::TYPE_RUZIZI);
    EXPECT_EQ(config.favoris_list.at(0)->label, "Jazz");
    EXPECT_EQ(config.favoris_list.at(0)->pic, 9);
    EXPECT_TRUE(config.favoris_list.at(1)->label.isNone());
    EXPECT_EQ(config.favoris_list.at(1)->pic, 1);

    // No favourite has ambiance 5, so this sends nothing.
    config.setFavorisFor(false, 5, 0, 0, CCFavorisItem::TYPE_AMBIANCE);
    // The radio's number decides, not the type: the first favourite of radio 5 goes, which is the
    // genre one, and the other keeps isRadFavoris(5) true.
    config.setFavorisFor(false, 0, 5, 0, CCFavorisItem::TYPE_RUZIZI);

    const auto form = [](int id, const char* type) {
        return Record{{"id", id}, {"clientid", 34}, {"amb_id", 0}, {"rad_id", 5}, {"modgrp_id", 0}, {"type", type}};
    };
    // In these commands id 0 adds and id 1 removes.
    EXPECT_THAT(sent, ElementsAre(form(0, "genre"), form(0, "ruzizi"), form(1, "genre")));
    EXPECT_TRUE(config.isRadFavoris(5));
    EXPECT_FALSE(config.isAmbFavoris(5));
}

TEST_F(OwnedConfig, TheBlacklistChangesAtOnceAndIsSent) {
    config.setBlacklistFor(8, true);
    EXPECT_TRUE(config.getBlacklistFor(8));
    // Number 9 was not on the list, so taking it off sends no command; only the two changes to 8
    // appear below.
    config.setBlacklistFor(9, false);
    config.setBlacklistFor(8, false);
    EXPECT_FALSE(config.getBlacklistFor(8));
    EXPECT_THAT(sent, ElementsAre(Record{{"id", 0}, {"clientid", 34}, {"med_id", 8}},
                                  Record{{"id", 1}, {"clientid", 34}, {"med_id", 8}}));
}

TEST(AdminParamsItem, TheRightsTextAlwaysGoesBackWithSixteenCharacters) {
    // Short texts are filled up with "0" on the right, a character such as "x" turns into "0", and
    // all after the sixteenth is cut: the last text loses its four closing zeros.
    const std::pair<Value, const char*> texts[] = {
        {"0101", "0101000000000000"}, {{}, "0000000000000000"}, {"1x111111111111110000", "1011111111111111"}};
    for (const auto& [read, sent] : texts) {
        AdminParamsItem rights({{"CCC_ADMIN_PARAMS", read}, {"CCC_ADMIN_PADPASS", "1234"}});
        EXPECT_EQ(wireForm(rights.object(34)),
                  wireForm(Record{{"padpass", "1234"}, {"admin_params", sent}, {"client_id", 34}}));
    }
}

TEST(AdminParamsItem, AChangedRightIsAnnouncedByName) {
    AdminParamsItem rights;
    QStringList changed;
    QObject::connect(&rights, &AdminParamsItem::propertyChange, [&](const QString& name) { changed.append(name); });

    // Rights start out all granted, so this changes nothing and must not be announced.
    rights.set(AdminParamsItem::favoris_en, true);
    rights.set(AdminParamsItem::msg_fix_en, false);
    rights.serialise();

    EXPECT_THAT(changed, ElementsAre("msg_fix_en"));
    // msg_fix_en is the eleventh character. The text is compared after serialise(), and one right
    // taken away is enough to count as restricted.
    EXPECT_EQ(rights.admin_params, "1111111111011111");
    EXPECT_TRUE(rights.isRestricted());
}

} // namespace
} // namespace tessarune::test
