#include "views/base/NameSearch.h"

namespace tessarune {

// Letter case is left to the expression's option: upper-casing the pattern would turn `\d` into `\D`.
NameSearch::NameSearch(const QString& text)
    : pattern_(text, QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption) {
    if (!pattern_.isValid())
        pattern_.setPattern(QRegularExpression::escape(text));
}

} // namespace tessarune
