#pragma once

#include "platform/clock/Timer.h"
#include "views/player/information/PlayedMode.h"
#include "views/player/information/PlayingTrackPresenter.h"

namespace tessarune {

/// The now-playing panel: the track, the play mode that it comes from, and the buttons that concern the whole player.
class PlayerInformationPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of the player screen")
    Q_PROPERTY(tessarune::PlayingTrackPresenter* track READ track CONSTANT)
    Q_PROPERTY(tessarune::PlayedMode mode MEMBER mode_ NOTIFY modeChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY statusChanged)
    Q_PROPERTY(bool paused READ isPaused NOTIFY statusChanged)
    Q_PROPERTY(bool closed READ isClosed NOTIFY statusChanged)
    Q_PROPERTY(bool fallback READ isFallback NOTIFY statusChanged)
    /// The settings and the track's shortcuts may be used.
    Q_PROPERTY(bool mayEdit MEMBER mayEdit_ NOTIFY offersChanged)
    Q_PROPERTY(bool offersQrCode MEMBER offersQrCode_ NOTIFY offersChanged)
    /// The face of the start-mode toggle.
    Q_PROPERTY(bool mini MEMBER mini_ NOTIFY miniChanged)
    /// The beat of the position (see Beat.h), at which the level meter steps.
    Q_PROPERTY(int beat MEMBER beat_ NOTIFY beatChanged)

public:
    /// The address of the last cover shown, for the standby screen; empty until the first.
    static inline QString mp3_image_source;

    explicit PlayerInformationPresenter(Presenter* screen);
    ~PlayerInformationPresenter() override { mp3_image_source.clear(); }

    PlayingTrackPresenter* track() { return &track_; }
    bool isPlaying() const;
    bool isPaused() const;
    bool isClosed() const;
    bool isFallback() const;

    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openQrCode();
    Q_INVOKABLE void openHelp();
    /// Going to "mini" also minimises the window.
    Q_INVOKABLE void toggleStartMode();

signals:
    void modeChanged();
    void statusChanged();
    void offersChanged();
    void miniChanged();
    void beatChanged();

private:
    void showMode(const Shared<ServerPlaylistItem>& playlist);
    void updateOffers();

    PlayingTrackPresenter track_{this};
    /// The playlist that `mode_` describes.
    Shared<ServerPlaylistItem> playlist_;
    PlayedMode mode_;
    bool mayEdit_ = false;
    bool offersQrCode_ = false;
    bool mini_ = false;
    int beat_ = 0;
    Timer minimiser_;
};

} // namespace tessarune
