/*
 * Takes a file from disk or over HTTP through `receive`, which feeds a scanner that appends frames
 * to the store, and then reports progress. The load ends in `finish` or `fail`; both give up
 * `load_`, so no `receive` may follow. The frames stay in the store either way, and channels can
 * go on reading them.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/FileStream.h"
#include "platform/audio/FrameStore.h"
#include "platform/audio/Mp3Scanner.h"
#include "platform/audio/Voice.h"
#include "platform/http/Address.h"
#include "platform/http/HttpClient.h"

namespace tessarune {

/// Seven hours at the highest bit rate. It keeps an endless stream from filling the disk.
constexpr qint64 MAX_FILE_SIZE = 1 << 30;

/// What a sound needs only while it arrives.
struct Sound::Load {
    Mp3Scanner scanner;
    HttpTransfer transfer;
    std::optional<FileStream> file;
};

// The scanner's handler holds a bare pointer to the store, so `frames_` must be built before
// `load_` and destroyed after it, as the order of the members ensures.
Sound::Sound(const QString& address)
    : address_(address), frames_(std::make_unique<FrameStore>()),
      load_(new Load{Mp3Scanner(std::bind_front(&FrameStore::append, frames_.get()))}) {}

Sound::~Sound() = default;

std::shared_ptr<Sound> Sound::load(HttpClient& http, const QString& address, const QString& hostSuffix) {
    const std::shared_ptr<Sound> sound(new Sound(address));
    // The callbacks hold a bare pointer: a shared one, kept inside `load_`, would make the sound
    // hold itself.
    Sound* self = sound.get();
    if (const QUrl url = urlOfAddress(address); url.isLocalFile()) {
        self->load_->file.emplace(url.toLocalFile(), std::bind_front(&Sound::receive, self),
                                  std::bind_front(&Sound::finish, self));
    } else {
        self->load_->transfer = http.stream(
            address, [self](const QByteArray& bytes, qint64, qint64 total) { self->receive(bytes, total); },
            [self](const HttpResult& result) { result.ok() ? self->finish({}) : self->fail(result.error); },
            {.bodySize = MAX_FILE_SIZE, .hostSuffix = hostSuffix});
    }
    return sound;
}

Milliseconds Sound::length() const {
    return frames_->length();
}

bool Sound::isBuffering() const {
    // Matches the voice, which waits for this much unless its input has ended: a whole file with
    // 10 KiB of frames is not buffering.
    return state_ != State::Whole && frames_->size() < Voice::START_BYTES;
}

void Sound::receive(QByteArrayView bytes, qint64 total) {
    bytesLoaded_ += bytes.size();
    bytesTotal_ = std::max<qint64>(total, 0);
    load_->scanner.feed(bytes);
    if (load_->scanner.hasGivenUp())
        fail("not an MP3 file");
    else if (frames_->hasFailed())
        fail("no room on the disk for so long a file");
    else if (bytesLoaded_ > MAX_FILE_SIZE)
        fail("the file is too large");
    else
        report(load_->scanner.tags());
}

void Sound::finish(const QString& error) {
    if (!error.isEmpty())
        return fail(error);
    if (!load_->scanner.hasFoundSound())
        return fail("not an MP3 file");
    // Held until the return, since `report` reads tags that the scanner owns.
    const auto load = std::move(load_);
    load->scanner.finish();
    // Set before the signal, so that channels see the end and close their input.
    state_ = State::Whole;
    bytesTotal_ = bytesLoaded_;
    report(load->scanner.tags());
}

// `reason` is a copy, as the caller's string may belong to the transfer that goes with `load_`.
void Sound::fail(QString reason) {
    const auto alive = shared_from_this();
    state_ = State::Failed;
    load_.reset();
    emit failed(reason);
}

void Sound::report(const SoundTags& tags) {
    // A handler may drop the last holder of the sound between the two signals.
    const auto alive = shared_from_this();
    const bool tagsAreNew = std::exchange(tags_, tags) != tags;
    emit progressed();
    if (tagsAreNew)
        emit tagsArrived();
}

} // namespace tessarune
