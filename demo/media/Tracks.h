#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace tessarune::demo {

inline constexpr int ALBUMS_PER_STYLE = 5;

struct Tune {
    QString tempo;
    int duration;
    QByteArray frames;
};

/// By their path in the output folder.
using Tunes = QMap<QString, Tune>;

Tunes composeTunes();
/// The catalogue's tracks, album by album; album n, counted from 1, has the cover `covers/<n>.jpg`.
QJsonArray inventTracks(const QJsonArray& styles, const QJsonObject& words, const Tunes& tunes);
/// Writes the fallback folders below `folder`, and answers their rows of the catalogue.
QJsonArray writeFallbackMusic(const QJsonArray& tracks, const Tunes& tunes, const QString& folder);

} // namespace tessarune::demo
