/*
 * Compiles the search text once; an invalid pattern such as `(` is escaped and matched literally.
 */
#include "views/base/HomeSearch.h"

namespace tessarune {

HomeSearch::HomeSearch(const QString& text)
    : pattern_(text, QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption) {
    if (!pattern_.isValid())
        pattern_.setPattern(QRegularExpression::escape(text));
}

} // namespace tessarune
