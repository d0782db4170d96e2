#pragma once

#include <QJsonArray>
#include <QString>

namespace tessarune::demo {

/// The pictures of radios, RuZizis, ambiances, grids and styles, and the descriptor of the set.
void writeTilePictures(const QJsonArray& radios, const QJsonArray& styles, const QString& folder);
void writeStandbyPictures(const QJsonArray& scenes, const QString& folder);
/// One cover for each album, in the order of the styles.
void writeCovers(const QJsonArray& styles, const QString& folder);
/// The demo shop's logo, light on a transparent ground, in two sizes.
void writeLogos(const QString& menuPath, const QString& standbyPath);

} // namespace tessarune::demo
