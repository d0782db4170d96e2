#pragma once

#include <QStringList>

namespace tessarune {

class RadioCore;
class SelectionList;

/// Fills a list with song languages, given as the catalogue names them ("francais"), under their names in the
/// interface's language and sorted by those. What was selected stays so, if it is still offered.
void offerLanguages(SelectionList& list, const QStringList& languages);

/// The address of a music style's 360 x 160 picture.
QString stylePicture(const RadioCore& core, const QString& style);

} // namespace tessarune
