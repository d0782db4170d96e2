/*
 * Reads the messages of one language from the file that each area has for it, and pairs each
 * translation with the id of its message. An area whose file cannot be opened is passed over, so a
 * locale found nowhere gives an empty list.
 */
#include "support/quick/TextCatalogue.h"

#include "support/Paths.h"

#include <QDir>
#include <QXmlStreamReader>

namespace tessarune::test {

QList<CatalogueText> readCatalogue(const QString& locale) {
    QList<CatalogueText> texts;
    const QDir areas(sourcePath("src/assets/texts"));
    for (const QString& area : areas.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(areas.filePath(area + '/' + locale + ".ts"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString key;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // The id stands on the enclosing element, which starts first, so it is kept until its
            // translation comes.
            if (xml.name() == u"message")
                key = xml.attributes().value("id").toString();
            else if (xml.name() == u"translation")
                texts.append({area, key, xml.readElementText(QXmlStreamReader::IncludeChildElements)});
        }
        // The loop ends in the same way at the end of the document and at an error; only this
        // check tells them apart.
        if (xml.hasError())
            throw std::runtime_error((file.fileName() + ": " + xml.errorString()).toStdString());
    }
    return texts;
}

} // namespace tessarune::test
