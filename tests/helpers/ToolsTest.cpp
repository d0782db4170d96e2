/*
 * Checks the helpers of Tools, mostly through tables of input and expected result: texts for
 * durations and dates, file names, addresses, languages, date ranges, look-ups and shuffling. The
 * cases share no state, except that translation depends on the locale set just before it.
 * Shuffling takes its clock as an argument and empties the list it is given.
 */
#include "helpers/Tools.h"

#include "helpers/Constants.h"
#include "helpers/Shuffle.h"
#include "platform/texts/Texts.h"
#include "support/SimulatedClock.h"
#include "support/Testing.h"

#include <cmath>

namespace tessarune::test {

TEST(Tools, FormatsDurationsAndTimes) {
    // 59.5 is rounded to 60 before it is split, hence "1:00". Whole days drop out: 86405 is a day
    // and 5 s, 90000 a day and an hour. What is not finite reads as zero.
    const std::pair<double, const char*> durations[] = {{0, "0:00"},        {59.5, "1:00"},    {75, "1:15"},
                                                        {600, "10:00"},     {3725, "1:02:05"}, {86405, "0:05"},
                                                        {90000, "1:00:00"}, {NAN, "0:00"},     {INFINITY, "0:00"}};
    for (const auto& [seconds, text] : durations)
        EXPECT_EQ(Tools::formatDuration(seconds), text);

    EXPECT_EQ(Tools::decFullHour("3725"), "01h02");
    // The hours are left out: 3750 s is one hour and 150 s, which is 2.5 minutes.
    EXPECT_EQ(Tools::decMin(3750), 2.5);
    EXPECT_EQ(Tools::date2StringHour(localTime("2026-03-05 04:07:09")), "05/03/2026 04:07:09");
    EXPECT_EQ(Tools::date2StringHour(localTime("2026-03-05 00:07:09").toUTC()), "05/03/2026 00:07:09");
    EXPECT_EQ(Tools::date2String({}), "");
    EXPECT_EQ(Tools::formatMysqlDateToDate("2026-03-05"), "05/03/2026");
    EXPECT_EQ(Tools::formatMysqlDateToDate("2026-03"), "");
}

TEST(Tools, FileNamesAreDecodedUnitByUnit) {
    // Each escape gives one character, so the two UTF-8 bytes %C3%A9 become two letters. Decoding
    // runs once, which turns %2541 into %41 and no further, and malformed escapes stay as they
    // are. A last part without a dot gives no name.
    const std::pair<const char*, const char*> names[] = {{"http://m1.example/a/ab%20cd.mp3", "ab cd"},
                                                         {"C:\\music\\one.two.mp3", "one.two"},
                                                         {"caf%E9 %u20AC.mp3", "café €"},
                                                         {"%C3%A9.mp3", "Ã©"},
                                                         {"100% %2541 %u12.mp3", "100% %41 %u12"},
                                                         {"no-extension", ""},
                                                         {"http://m1.example/folder", ""}};
    for (const auto& [path, name] : names)
        EXPECT_EQ(Tools::getFileNameFromURL(path), name) << path;
}

TEST(Tools, ChecksEmailAddresses) {
    // A quoted part may hold spaces and an @, and a bracketed IP address may follow the @.
    for (const char* address : {"a@b.fr", "Jean.Dupré+x@Mail-1.Shop.COM", "\"a b@c\"@d.org", "a@[10.0.0.1]"})
        EXPECT_TRUE(Tools::isEmailvalide(address)) << address;
    for (const char* address : {"", "a@b", "a..b@c.fr", ".a@c.fr", "a b@c.fr", "a@b.f", "a@b.fr\n", "a@b@c.fr"})
        EXPECT_FALSE(Tools::isEmailvalide(address)) << address;
}

TEST(Tools, PicksTheDescriptionOfTheLanguage) {
    // An entry counts only when a semicolon closes it, and French is used when the wanted language
    // is missing. The last text has no semicolon at all and comes back whole.
    EXPECT_EQ(Tools::decRadioInfo("fr:Bonjour;en:Hello;", "en_US"), "Hello");
    EXPECT_EQ(Tools::decRadioInfo("fr:Bonjour;en:Hello;", "es_ES"), "Bonjour");
    EXPECT_EQ(Tools::decRadioInfo("de:Hallo;", "es_ES"), "");
    EXPECT_EQ(Tools::decRadioInfo("fr:Bonjour;en:Hello", "en_US"), "");
    EXPECT_EQ(Tools::decRadioInfo("en: plain", "fr_FR"), "en: plain");
}

TEST(Tools, OnlyFrenchAndSpanishAccountsGetTheirOwnLocale) {
    // The codes are compared exactly: neither "FR" nor the full "fr_FR" is taken for "fr".
    const std::pair<const char*, const char*> languages[] = {{"fr", "fr_FR"}, {"es", "es_ES"}, {"FR", "en_US"},
                                                             {"", "en_US"},   {"de", "en_US"}, {"fr_FR", "en_US"}};
    for (const auto& [language, locale] : languages)
        EXPECT_EQ(Tools::langue2vers4(language), locale) << language;
}

TEST(Tools, TranslatesTheFirstOccurrenceOfEachLanguageName) {
    Texts texts;
    texts.setLocale("es_ES");
    // Each spelling is replaced once and case matters, so the first "Anglais" and the first
    // "anglais" change while the second "Anglais" stays.
    EXPECT_EQ(Tools::translateLangues("Anglais, Anglais, anglais, francais"), "Inglés, Anglais, Inglés, Francés");
}

TEST(Tools, RangesThatShareOneInstantOverlap) {
    const QDateTime noon = localTime("2026-03-05 12:00:00");
    // Both ends belong to a range, so sharing noon is an overlap, while a gap of one millisecond
    // is not.
    EXPECT_TRUE(Tools::isDateOverlaps(noon.addDays(-1), noon, noon, noon.addDays(1)));
    EXPECT_FALSE(Tools::isDateOverlaps(noon.addDays(-1), noon, noon.addMSecs(1), noon.addDays(1)));
    EXPECT_FALSE(Tools::isDateOverlaps(noon.addMSecs(1), noon.addDays(1), noon.addDays(-1), noon));
}

TEST(Tools, LooksRowsUpByAField) {
    const PickList& kinds = Constants::dp_type_creneau;
    EXPECT_EQ(Tools::getComboBoxIndexFromField(&kinds, "creneau messages", &PickItem::value), 2);
    // The list type is spelled out because it cannot be deduced from nullptr; a null list gives
    // -1, as if nothing were found.
    EXPECT_EQ(Tools::getComboBoxIndexFromField<PickList>(nullptr, "creneau messages", &PickItem::value), -1);
    EXPECT_EQ(Tools::getLabelFromField(kinds, "creneau pubs", &PickItem::value), "Créneau Pubs");
    EXPECT_EQ(Tools::getLabelFromField(kinds, "other", &PickItem::value), "");
    // With duplicates the first match wins.
    EXPECT_EQ(Tools::getIndexFromField(QList{4, 5, 5}, 5), 1);
}

TEST(Tools, EveryOrderOfAShuffleIsEquallyLikely) {
    SimulatedClock clock;
    std::map<QList<int>, int> seen;
    // Three items have 6 orders, so 6000 rounds should give each about 1000 times. The standard
    // deviation is about 29, and the 120 allowed is some four times that.
    for (int round = 0; round < 6000; ++round) {
        QList<int> items{1, 2, 3};
        ++seen[Tools::shuffle(items, clock)];
        // The items are moved out of the list passed in, which is why it is built anew each round.
        ASSERT_TRUE(items.isEmpty());
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, 1000, 120);

    ObservableList<int> none, one;
    EXPECT_TRUE(Tools::ShuffleArrayCollection(none, clock).isEmpty());
    const auto item = std::make_shared<int>(4);
    one.append(item);
    EXPECT_THAT(Tools::ShuffleArrayCollection(one, clock), testing::ElementsAre(item));
    EXPECT_TRUE(one.isEmpty());
}

} // namespace tessarune::test
