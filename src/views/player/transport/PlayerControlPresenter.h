#pragma once

#include "views/base/Presenter.h"

namespace tessarune {

/// The transport bar. It drives the player directly, and stays usable under every editor.
class PlayerControlPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of the player screen")
    Q_PROPERTY(bool offersPlay MEMBER offersPlay_ NOTIFY offersPlayChanged)
    /// Only a track that plays or loads can be skipped.
    Q_PROPERTY(bool maySkip READ maySkip NOTIFY maySkipChanged)
    Q_PROPERTY(bool muted READ isMuted NOTIFY mutedChanged)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(bool mayMix READ mayMix NOTIFY mayMixChanged)
    // In seconds. Each has its own signal, so that a tick of the player wakes only the bindings that it concerns.
    Q_PROPERTY(double length MEMBER length_ NOTIFY lengthChanged)
    Q_PROPERTY(double position MEMBER position_ NOTIFY positionChanged)
    Q_PROPERTY(double loadedEnd MEMBER loadedEnd_ NOTIFY loadedEndChanged)
    Q_PROPERTY(QString positionText MEMBER positionText_ NOTIFY positionTextChanged)

public:
    explicit PlayerControlPresenter(Presenter* screen);

    bool isMuted() const;
    bool maySkip() const;
    double volume() const;
    bool mayMix() const;

    Q_INVOKABLE void previous();
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void next();
    Q_INVOKABLE void mute();

    /// The music waits while the thumb of the position bar is held.
    Q_INVOKABLE void holdThumb(bool held);
    /// A finger is on the position bar, which the player's position must then leave alone.
    Q_INVOKABLE void setScrubBarChanging(bool changing) { scrubBarChanging_ = changing; }
    Q_INVOKABLE void seek(double seconds);

    Q_INVOKABLE void setVolume(double volume);
    /// The volume bar has been let go.
    Q_INVOKABLE void saveVolume(double volume);
    Q_INVOKABLE void openMixer();

    /// A hidden bar keeps still: even an unseen item that moves has the window draw a frame.
    Q_INVOKABLE void setShown(bool shown);

signals:
    void offersPlayChanged();
    void maySkipChanged();
    void mutedChanged();
    void volumeChanged();
    void mayMixChanged();
    void lengthChanged();
    void positionChanged();
    void loadedEndChanged();
    void positionTextChanged();

private:
    void followPosition(double ms);
    void showProgress();

    bool offersPlay_ = true;
    double length_ = 0, position_ = 0, loadedEnd_ = 0;
    QString positionText_ = "-";

    /// The latest position, whether or not the bar shows it yet.
    double playedSeconds_ = 0;
    bool trackIsOver_ = true;
    bool shown_ = true;
    bool scrubBarMouseCaptured_ = false;
    bool scrubBarChanging_ = false;
    bool wasPlayingBeforeSeeking_ = false;
};

} // namespace tessarune
