/*
 * Checks the translation catalogues against each other and against the sources. Every locale is
 * read and compared with every other for keys, areas and placeholders; then the C++ and QML files
 * are searched for the keys they pass to the translation functions. Nothing is displayed: the
 * checks work on the catalogue entries and on source text.
 */
#include "platform/texts/Texts.h"
#include "support/Paths.h"
#include "support/Testing.h"
#include "support/quick/TextCatalogue.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace tessarune::test {
namespace {

// Gathers the first group of each match, so a pattern needs at least one group. Being a set, the
// result ignores order and repeats.
QSet<QString> captures(const QString& text, const QRegularExpression& pattern) {
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.insert(match.captured(1));
    return found;
}

// A key defined twice keeps only its last entry here, so the search for duplicates has to walk the
// catalogue itself.
QMap<QString, CatalogueText> textsByKey(const QString& locale) {
    QMap<QString, CatalogueText> texts;
    for (const CatalogueText& entry : readCatalogue(locale))
        texts.insert(entry.key, entry);
    return texts;
}

TEST(TextBundle, DefinesEachKeyOnceAndAlikeInEveryLanguage) {
    // Matches %1 to %9 and %n. A translation may reorder or repeat them, but must use the same
    // ones.
    const QRegularExpression placeholder("(%[1-9n])");
    for (const QString& locale : Texts::LOCALES) {
        const auto texts = textsByKey(locale);
        QSet<QString> seen;
        for (const auto& [area, key, text] : readCatalogue(locale)) {
            EXPECT_FALSE(seen.contains(key))
                << qPrintable(key + " is defined twice in " + locale + ", once in " + area);
            EXPECT_FALSE(text.isEmpty()) << qPrintable(key + " is empty in " + locale);
            seen.insert(key);
        }
        // Each pair of locales is compared in both directions, so a key that only one of them has
        // is found whichever it is.
        for (const QString& other : Texts::LOCALES) {
            for (const auto& [area, key, text] : readCatalogue(other)) {
                // A missing key yields an empty entry, whose area differs from the real one; that
                // is how the lack shows.
                EXPECT_TRUE(texts.value(key).area == area) << qPrintable(area + '/' + locale + ".ts lacks " + key);
                EXPECT_TRUE(captures(texts.value(key).text, placeholder) == captures(text, placeholder))
                    << qPrintable(key + " has other placeholders in " + locale + " than in " + other);
            }
        }
    }
}

TEST(TextBundle, HoldsEveryKeyThatTheSourcesUse) {
    // A key alone in the call, or either of two after a condition. One put together at run time is not seen here.
    const QRegularExpression alone(R"re(\b(?:q[st]TrId|QT_TRID_NOOP)\(\s*["']([^"']+)["']\s*[,)])re");
    // For qsTrId(one ? "a" : "b") this pattern finds a and the next finds b. Neither accepts
    // parentheses inside the condition. The "re" delimiter is needed because the pattern contains
    // a parenthesis followed by a quote, which would end a plain raw string.
    const QRegularExpression either(R"re(\bq[st]TrId\([^()]*\?\s*"([^"]+)"\s*:)re");
    const QRegularExpression other(R"re(\bq[st]TrId\([^()]*\?[^()]*:\s*"([^"]+)"\s*\))re");
    QMap<QString, QString> users;
    QDirIterator sources(sourcePath("src"), {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString code = file.readAll();
        // One file name is kept per key, the last one read, which is enough to point to a use in
        // the message.
        for (const QString& key : captures(code, alone) + captures(code, either) + captures(code, other))
            users.insert(key, sources.fileName());
    }
    for (const QString& locale : Texts::LOCALES) {
        const auto texts = textsByKey(locale);
        for (const auto& [key, user] : users.asKeyValueRange())
            EXPECT_TRUE(texts.contains(key)) << qPrintable(user + " uses " + key + ", which " + locale + " lacks");
    }
}

} // namespace
} // namespace tessarune::test
