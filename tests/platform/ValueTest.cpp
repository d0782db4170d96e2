/*
 * Checks how Value converts loosely typed input to numbers and text, and what a record keeps when
 * it is written as JSON and read back.
 */
#include "platform/Json.h"
#include "support/Testing.h"

#include <cmath>

namespace tessarune::test {
namespace {

TEST(Value, ReadsNumbersFromWhateverTheServiceSends) {
    // toInt wants the whole text to be a number that fits, trims it and cuts towards zero;
    // toLeadingInt takes the digits it meets first. So "12 px" gives 0 and 12, and "1e30" gives 0
    // and 1.
    const struct {
        Value value;
        int whole;
        int leading;
    } cases[] = {{"12", 12, 12}, {" -7.9 ", -7, -7}, {"12 px", 0, 12}, {"", 0, 0},      {nullptr, 0, 0},
                 {3.9, 3, 3},    {true, 1, 0},       {"1e30", 0, 1},   {Record{}, 0, 0}};
    for (const auto& [value, whole, leading] : cases) {
        SCOPED_TRACE(testing::PrintToString(value));
        EXPECT_EQ(value.toInt(), whole);
        EXPECT_EQ(value.toLeadingInt(), leading);
    }
    EXPECT_TRUE(std::isnan(Value().toReal()));
    // Formatting with six significant digits would give "1e+06".
    EXPECT_EQ(Value(1000000.0).toText(), "1000000");
}

TEST(Value, NoneAndTheEmptyTextStayApartThroughAField) {
    const Record received{{"empty", ""}};
    EXPECT_TRUE(Value(received["absent"].toText()).isNone());
    EXPECT_TRUE(Value(received["empty"].toText()).isText());
    EXPECT_TRUE(Value(QString()).isText());
}

TEST(Json, KeepsTheOrderOfMembersAndReadsItsOwnOutput) {
    Record record{{"z", 1}, {"a", ValueList{0.5, "é\"\n", nullptr, false}}, {"n", std::nan("")}};
    // Setting a member again replaces its value but keeps its place, so "z" still comes first.
    record.set("z", 2);
    const QByteArray text = Json::write(record);
    EXPECT_EQ(text, R"({"z":2,"a":[0.5,"é\"\n",null,false],"n":null})");
    EXPECT_EQ(Json::read(text).value()["a"], record["a"]);
    EXPECT_EQ(Json::read("7"), Value(7));
    // A reader that accepts a lone 7 by wrapping it in brackets would also take "1,2" for a list.
    for (const char* broken : {"", "1,2", "{", "1],[2", "<html>"})
        EXPECT_FALSE(Json::read(broken)) << broken;
}

} // namespace
} // namespace tessarune::test
