#pragma once

#include <QJsonArray>
#include <QString>

namespace tessarune::demo {

/// Speaks each script into its file below the folder `medias`, and answers the recordings' rows of the catalogue.
QJsonArray writeRecordings(const QJsonArray& scripts, const QString& medias);
/// Writes `<prefix>0.mp3` to `<prefix>23.mp3`.
void writeTimeSignals(const QString& prefix);

} // namespace tessarune::demo
