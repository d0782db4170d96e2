#include "platform/qr/QrCode.h"

#include <gtest/gtest.h>

namespace tessarune {
namespace {

TEST(QrCode, TakesTheSmallestVersionAndNoneForATextTooLong) {
    const QrCode small = QrCode::encode("https://remote.example/tq_corvilex/?login=a");
    EXPECT_EQ(small.size(), 33) << "43 bytes need version 4 at medium correction";
    // The finder pattern's corner, and the light ring inside it.
    EXPECT_TRUE(small.isDark(0, 0));
    EXPECT_FALSE(small.isDark(1, 1));
    EXPECT_TRUE(QrCode::encode(QByteArray(3000, 'x')).isEmpty());
}

} // namespace
} // namespace tessarune
