/*
 * Checks how dates and flags pass to and from the database's text forms: local time whatever zone
 * an instant comes in, zeros for no date, and few spellings of true.
 */
#include "helpers/Mysql.h"

#include "support/Testing.h"

namespace tessarune::test {

TEST(Mysql, DatesTravelInLocalTime) {
    const QDateTime time({2026, 3, 5}, {14, 7, 9});
    EXPECT_EQ(Mysql::encDateTime(time), "2026-03-05 14:07:09");
    EXPECT_EQ(Mysql::encDateTime(time.toUTC()), "2026-03-05 14:07:09") << "an instant given in another zone";
    EXPECT_EQ(Mysql::decDate("2026-03-05 14:07:09"), time);
    EXPECT_EQ(Mysql::encDate(time.date()), "2026-03-05");
    EXPECT_EQ(Mysql::decDate("2026-03-05"), time.date().startOfDay());
    // Slashes are taken like dashes, and missing minutes and seconds read as 0.
    EXPECT_EQ(Mysql::decDate("2026/03/05 14"), QDateTime(time.date(), {14, 0}));
    EXPECT_EQ(Mysql::decDay("2026-03-29 02:30:00"), QDate(2026, 3, 29)) << "an hour that daylight saving skips";
}

TEST(Mysql, NoDateHasAFormOfItsOwn) {
    EXPECT_EQ(Mysql::encDate({}), "0000-00-00");
    EXPECT_EQ(Mysql::encDateTime({}), "0000-00-00 00:00:00");
    // "1970-01-01 01:00:00" is the Unix epoch on a clock one hour ahead of UTC; it reads as no
    // date, like the zeros.
    for (const Value& text : ValueList{{}, "", "0000-00-00", "0000-00-00 00:00:00", "1970-01-01 01:00:00", "soon", 12})
        EXPECT_FALSE(Mysql::decDate(text).isValid()) << testing::PrintToString(text);
}

TEST(Mysql, OnlyOneAndTrueReadAsTrue) {
    for (const Value& flag : ValueList{"1", 1, "true", "TRUE", true})
        EXPECT_TRUE(Mysql::decBoolean(flag)) << testing::PrintToString(flag);
    // The text must match whole: neither the space in " 1" nor the decimals in "1.0" are forgiven.
    for (const Value& flag : ValueList{"0", "", "yes", "1.0", " 1", 2, false, {}})
        EXPECT_FALSE(Mysql::decBoolean(flag)) << testing::PrintToString(flag);
}

} // namespace tessarune::test
