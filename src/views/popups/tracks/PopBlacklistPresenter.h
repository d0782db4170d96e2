#pragma once

#include "views/base/WindowPresenter.h"
#include "views/popups/tracks/TrackListPresenter.h"

namespace tessarune {

/// The tracks that the shop never wants to hear. Each can be played once more, or taken off the list.
class PopBlacklistPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(tessarune::TrackListPresenter* tracks READ tracks CONSTANT)
    /// The service has answered: an empty list is then an empty blacklist.
    Q_PROPERTY(bool loaded MEMBER loaded_ NOTIFY loadedChanged)

public:
    explicit PopBlacklistPresenter(const ViewContext& context);

    TrackListPresenter* tracks() { return &tracks_; }

signals:
    void loadedChanged();

private:
    void load();

    TrackListPresenter tracks_{this};
    bool loaded_ = false;
};

} // namespace tessarune
