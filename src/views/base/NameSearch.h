#pragma once

#include <QRegularExpression>

namespace tessarune {

/// What a search field keeps of a list of names: the home screen's sections and side menu, and the programme editor's
/// sources. The text is a pattern found anywhere in a name, whatever the letter case; while it is not a valid one, as
/// in the middle of being typed, it is looked for as it stands. An empty text keeps every name.
class NameSearch {
public:
    explicit NameSearch(const QString& text = {});

    bool keeps(const QString& name) const { return pattern_.match(name).hasMatch(); }

private:
    QRegularExpression pattern_;
};

} // namespace tessarune
