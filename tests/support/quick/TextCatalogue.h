#pragma once

#include <QList>
#include <QString>

namespace tessarune::test {

struct CatalogueText {
    QString area;
    QString key;
    QString text;
};

/// Every message of `src/assets/texts/<area>/<locale>.ts`, duplicates included. Throws on a malformed file.
QList<CatalogueText> readCatalogue(const QString& locale);

} // namespace tessarune::test
