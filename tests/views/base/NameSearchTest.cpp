/*
 * Runs a table of searches against names, covering patterns, plain text and letter case.
 */
#include "views/base/NameSearch.h"

#include <gtest/gtest.h>

namespace tessarune::test {
namespace {

struct Case {
    const char* search;
    const char* name;
    bool kept;
};

TEST(NameSearch, ATextIsAPatternWhenItCanBeWhateverTheLetterCase) {
    // An invalid pattern such as (li is sought as plain text. Ignoring case must not alter the
    // pattern itself: in lower case, \D{3}$ would turn into \d{3}$ and match 1999.
    const Case cases[] = {
        {"", "Jazz", true},
        {"rock", "Soft ROCK", true},
        {"d.ÉtÉ", "Apéro d'été", true},
        {"^été", "Apéro d'été", false},
        {".", "", false},
        {"\\d", "Top 50", true},
        {"\\d", "Top fifty", false},
        {"\\D{3}$", "Hits 1999", false},
        {"(li", "Jazz (live)", true},
        {"(li", "Jazz live", false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(NameSearch(QString::fromUtf8(each.search)).keeps(QString::fromUtf8(each.name)), each.kept)
            << each.search << " in " << each.name;
}

} // namespace
} // namespace tessarune::test
