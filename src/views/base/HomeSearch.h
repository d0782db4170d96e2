#pragma once

#include <QRegularExpression>

namespace tessarune {

/// What the home screen's search field keeps, in the sections and in the side menu alike.
class HomeSearch {
public:
    /// `text` is a pattern, or a literal text when it is not a valid one. Letter case does not count.
    explicit HomeSearch(const QString& text = {});

    bool keeps(const QString& name) const { return pattern_.match(name).hasMatch(); }

private:
    QRegularExpression pattern_;
};

} // namespace tessarune
