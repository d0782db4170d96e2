#pragma once

#include "platform/Living.h"
#include "views/pictures/PictureCut.h"

#include <QCache>
#include <QObject>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <memory>

namespace tessarune {

class HttpClient;

/// Fetches pictures and decodes them on worker threads, so that no picture ever holds the screen up. The latest ones
/// are kept, within a fixed amount of memory.
class PictureLoader : public QObject, public Living<PictureLoader> {
public:
    /// The picture is null when it could not be had; `httpStatus` is 0 when no server answered.
    using Done = std::function<void(const QImage& picture, int httpStatus)>;
    struct Job;
    /// Dropping it cancels the load.
    using Request = std::shared_ptr<Job>;

    explicit PictureLoader(HttpClient& http);
    ~PictureLoader() override;

    /// The picture if it is at hand; else null.
    QImage cached(const QString& address, const PictureCut& cut);
    /// `address` is an http, https, file or qrc address. `done` runs later, from the event loop.
    [[nodiscard]] Request load(const QString& address, const PictureCut& cut, Done done);
    /// Drops what is kept of the addresses that start so, because their pictures have changed.
    void forget(const QString& addressStart);

private:
    void fetchNext();
    void decode(const Request& job, const QByteArray& bytes);
    void finish(const Request& job, const QImage& picture);

    HttpClient& http_;
    QCache<QString, QByteArray> fetched_;
    QCache<QString, QImage> decoded_;
    std::deque<std::weak_ptr<Job>> waiting_;
    std::vector<std::weak_ptr<Job>> fetching_;
    QThreadPool workers_;
};

} // namespace tessarune
