/*
 * Checks that a stored password is kept as the value while the field shows dots, and that typing
 * replaces it.
 */
#include "views/base/PasswordInput.h"

#include <gtest/gtest.h>

namespace tessarune::test {
namespace {

TEST(PasswordInput, AStoredPasswordIsSentButShowsAsDotsOfOneLengthUntilTypedOver) {
    PasswordInput field;
    field.holdStored("a-long-stored-password");
    const QString dots = field.text();
    EXPECT_FALSE(dots.contains("a-long"));
    // A password of 2 characters must look like the previous one of 22, so the dots do not tell
    // its length.
    field.holdStored("pw");
    EXPECT_EQ(field.text(), dots);
    EXPECT_TRUE(field.isStored());
    EXPECT_EQ(field.value(), "pw");

    field.edit(dots.left(3) + "xy" + dots.mid(3));
    EXPECT_FALSE(field.isStored());
    EXPECT_EQ(field.text(), "xy");
    EXPECT_EQ(field.value(), "xy");

    field.holdStored("");
    EXPECT_FALSE(field.isStored());
    EXPECT_EQ(field.text(), "");
}

TEST(PasswordInput, AnEditKeepsWhatItPutInAndNothingOfWhatWasThere) {
    // Each text results from one edit of four dots. A fifth dot counts as typed, a removed one
    // yields nothing, and x between two dots has replaced the middle two.
    const struct {
        const char* after;
        const char* inserted;
    } cases[] = {
        {"x", "x"},     {"x••••", "x"}, {"••••x", "x"}, {"••xy••", "xy"},
        {"•••••", "•"}, {"•••", ""},    {"", ""},       {"•x•", "x"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(insertedBy(u"••••", QString::fromUtf8(each.after)), QString::fromUtf8(each.inserted)) << each.after;
}

} // namespace
} // namespace tessarune::test
