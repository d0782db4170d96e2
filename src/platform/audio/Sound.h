#pragma once

#include "platform/audio/SoundTags.h"
#include "platform/clock/Clock.h"

#include <QObject>

#include <memory>

namespace tessarune {

class FrameStore;
class HttpClient;

/// An MP3 file that is arriving or has arrived. It can be played at any time, on any number of channels; the transfer
/// ends with its last holder. No signal comes before `load` has returned.
class Sound : public QObject, public std::enable_shared_from_this<Sound> {
    Q_OBJECT

public:
    /// `address` is an http, https or file address. With a `hostSuffix`, it is fetched from no host whose name does not
    /// end with it, whatever redirects it meets.
    static std::shared_ptr<Sound> load(HttpClient& http, const QString& address, const QString& hostSuffix = {});
    ~Sound() override;

    const QString& address() const { return address_; }
    /// Of what has arrived so far.
    Milliseconds length() const;
    qint64 bytesLoaded() const { return bytesLoaded_; }
    /// 0 until the size is known.
    qint64 bytesTotal() const { return bytesTotal_; }
    bool isFullyLoaded() const { return bytesTotal_ > 0 && bytesLoaded_ == bytesTotal_; }
    /// Too little has arrived to start playing.
    bool isBuffering() const;
    /// Nothing more will arrive: the file is whole, or its load has failed.
    bool hasEnded() const { return state_ != State::Loading; }
    const SoundTags& tags() const { return tags_; }

    const FrameStore& frames() const { return *frames_; }

signals:
    void progressed();
    /// Once for the tag that opens a file, and once for the tag that closes it if that tells more.
    void tagsArrived();
    /// The address gave an error, the transfer was cut short, or what came is not MP3.
    void failed(const QString& reason);

private:
    enum class State { Loading, Whole, Failed };
    struct Load;

    explicit Sound(const QString& address);
    void receive(QByteArrayView bytes, qint64 total);
    /// `error` is empty when the whole file has arrived.
    void finish(const QString& error);
    void fail(QString reason);
    void report(const SoundTags& tags);

    QString address_;
    State state_ = State::Loading;
    qint64 bytesLoaded_ = 0;
    qint64 bytesTotal_ = 0;
    SoundTags tags_;
    std::unique_ptr<FrameStore> frames_;
    std::unique_ptr<Load> load_;
};

} // namespace tessarune
