#pragma once

#include "platform/Value.h"

#include <QStringList>

namespace tessarune::demo {

/// A piece of music. Its file is `tag` followed by the file `audio`, which other tracks share.
struct Track {
    int id = 0;
    QString md5, basedir, name;
    QString title, artist, album;
    int year = 0;
    QString style, genre, tempo, ensemble, sexe, langue;
    bool hit = false;
    bool sensitive = false;
    int duration = 0;
    int size = 0;
    QByteArray tag;
    /// Relative to the catalogue's folder; `cover` may be empty.
    QString audio, cover;

    /// The track as a row of `MED_` columns.
    Record row() const;
};

using Tracks = QList<const Track*>;

/// Which tracks are wanted. An empty list lets every value through.
struct TrackFilter {
    QStringList styles, genres, tempos, ensembles, sexes, langues, years;
    bool hitsOnly = false;

    bool accepts(const Track& track) const;
};

struct FallbackFolder {
    QString name;
    QStringList files;
};

/// The generated media, which never change (see media/README.md).
class Catalogue {
public:
    /// Throws `std::runtime_error` when the folder holds no catalogue.
    explicit Catalogue(const QString& folder);

    QString filePath(const QString& relative) const { return folder_ + '/' + relative; }
    /// A member of catalogue.json.
    const Value& operator[](QAnyStringView key) const { return document_[key]; }

    Tracks tracks(const TrackFilter& filter = {}) const;
    /// Null when there is no such track.
    const Track* track(int id) const;
    const Track* trackByMd5(const QString& md5) const;
    QList<FallbackFolder> fallbackFolders() const;

private:
    QString folder_;
    Value document_;
    QList<Track> tracks_;
};

} // namespace tessarune::demo
