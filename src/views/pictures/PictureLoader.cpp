#include "views/pictures/PictureLoader.h"

#include "platform/clock/PendingIo.h"
#include "platform/http/HttpClient.h"

#include <QBuffer>
#include <QFile>
#include <QPointer>
#include <QUrl>

namespace tessarune {
namespace {

// What is kept fills up within hours of music, as every track brings a cover at two or three sizes, and then stays at
// its bound for the months that the player runs. The decoded ones are about two screens of 1280 x 800 (one on screen is
// shared with its item, and costs nothing more here); the bytes are the covers of the last few dozen tracks, fetched
// once for all their sizes.
constexpr qsizetype FETCHED_BYTES_KEPT = 1 << 20;
constexpr qsizetype DECODED_BYTES_KEPT = 8 << 20;
constexpr qint64 LARGEST_FILE = 16 << 20;
/// Few, so that a screen full of pictures leaves a thin line to the music.
constexpr size_t FETCHES_AT_ONCE = 4;

QString keyOf(const QString& address, const PictureCut& cut) {
    return address + QString::asprintf(" %dx%d %d %d", cut.size.width(), cut.size.height(), cut.crop, cut.radius);
}

/// The path of a file or resource address; empty for any other.
QString localPath(const QString& address) {
    if (address.startsWith("qrc:"))
        return ':' + QUrl(address).path();
    return address.startsWith("file:") ? QUrl(address).toLocalFile() : QString();
}

} // namespace

struct PictureLoader::Job {
    ~Job() {
        // Its turn passes to the next, but not from within the code that drops it.
        if (transfer.isActive() && loader)
            QMetaObject::invokeMethod(loader.data(), &PictureLoader::fetchNext, Qt::QueuedConnection);
    }

    QPointer<PictureLoader> loader;
    QString address;
    PictureCut cut;
    Done done;
    int httpStatus = 0;
    HttpTransfer transfer;
    std::optional<PendingIo> decoding;
};

PictureLoader::PictureLoader(HttpClient& http)
    : http_(http), fetched_(FETCHED_BYTES_KEPT), decoded_(DECODED_BYTES_KEPT) {
    workers_.setMaxThreadCount(2);
}

PictureLoader::~PictureLoader() {
    workers_.clear();
    workers_.waitForDone();
}

QImage PictureLoader::cached(const QString& address, const PictureCut& cut) {
    const QImage* picture = decoded_.object(keyOf(address, cut));
    return picture ? *picture : QImage();
}

PictureLoader::Request PictureLoader::load(const QString& address, const PictureCut& cut, Done done) {
    const auto job = std::make_shared<Job>(this, address, cut, std::move(done));
    if (const QByteArray* bytes = fetched_.object(address)) {
        decode(job, *bytes);
    } else if (!localPath(address).isEmpty()) {
        decode(job, {});
    } else {
        waiting_.push_back(job);
        fetchNext();
    }
    return job;
}

void PictureLoader::forget(const QString& addressStart) {
    const auto drop = [&](auto& cache) {
        for (const QString& key : cache.keys()) {
            if (key.startsWith(addressStart))
                cache.remove(key);
        }
    };
    drop(fetched_);
    drop(decoded_);
}

void PictureLoader::fetchNext() {
    std::erase_if(fetching_, [](const auto& job) { return job.expired() || !job.lock()->transfer.isActive(); });
    for (; !waiting_.empty() && fetching_.size() < FETCHES_AT_ONCE; waiting_.pop_front()) {
        const Request job = waiting_.front().lock();
        if (!job)
            continue;
        const auto arrived = [this, held = std::weak_ptr(job)](const HttpResult& result) {
            const Request job = held.lock();
            job->httpStatus = result.status;
            fetchNext();
            if (!result.ok())
                return finish(job, {});
            fetched_.insert(job->address, new QByteArray(result.body), result.body.size());
            decode(job, result.body);
        };
        job->transfer = http_.get(job->address, arrived, {.documentSize = LARGEST_FILE});
        fetching_.push_back(job);
    }
}

void PictureLoader::decode(const Request& job, const QByteArray& bytes) {
    job->decoding.emplace();
    // The worker never locks `held`: a job lives and dies on the main thread.
    workers_.start([this, held = std::weak_ptr(job), path = localPath(job->address), bytes, cut = job->cut] {
        if (held.expired())
            return;
        QFile file(path);
        QBuffer buffer;
        buffer.setData(bytes);
        QIODevice& source = path.isEmpty() ? static_cast<QIODevice&>(buffer) : file;
        const QImage picture = source.open(QIODevice::ReadOnly) ? decodePicture(source, cut) : QImage();
        QMetaObject::invokeMethod(this, [this, held, picture] {
            if (const Request job = held.lock())
                finish(job, picture);
        });
    });
}

void PictureLoader::finish(const Request& job, const QImage& picture) {
    job->decoding.reset();
    if (picture.isNull())
        fetched_.remove(job->address);
    else
        decoded_.insert(keyOf(job->address, job->cut), new QImage(picture), picture.sizeInBytes());
    job->done(picture, job->httpStatus);
}

} // namespace tessarune
