#include "views/popups/radio/RadioFigures.h"

#include "helpers/Constants.h"
#include "helpers/Tools.h"

namespace tessarune {

QString radioCountLine(const Value& figures) {
    return QString("%1 %2 / %3 %4")
        .arg(QString(figures["count"].toText()), qtTrId("rad_info_titres"),
             QString::number(Tools::decHour(figures["duration"])), qtTrId("all_heures"));
}

QString radioArtistLines(QString artists) {
    return "-  " + artists.replace(',', "\n- ");
}

QString radioRecommendationLines(const QString& recommande) {
    if (!recommande.contains(';'))
        return recommande;
    QString lines;
    for (const QString& value : recommande.split(';', Qt::SkipEmptyParts))
        lines += Tools::getLabelFromField(Constants::dp_recommande, value, &PickItem::value) + '\n';
    return lines;
}

} // namespace tessarune
