/*
 * Builds the regions of the player screen, together with the object that opens windows over it, as
 * members that live exactly as long as this presenter. QML gets plain pointers into this object,
 * so nothing may use them once it is gone.
 */
#pragma once

#include "views/base/ViewPresenter.h"
#include "views/player/WindowOpener.h"
#include "views/player/content/MainContentPresenter.h"
#include "views/player/information/PlayerInformationPresenter.h"
#include "views/player/menu/LeftMenuPresenter.h"
#include "views/player/transport/PlayerControlPresenter.h"

namespace tessarune {

/// The staff's home screen. It opens the editors and the standby screen when the core asks for them.
class ViewPlayerPresenter : public ViewPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view builds it")
    Q_PROPERTY(tessarune::LeftMenuPresenter* menu READ menu CONSTANT)
    Q_PROPERTY(tessarune::PlayerInformationPresenter* information READ information CONSTANT)
    Q_PROPERTY(tessarune::MainContentPresenter* content READ content CONSTANT)
    Q_PROPERTY(tessarune::PlayerControlPresenter* control READ control CONSTANT)
    /// An editor hides everything but the transport bar.
    Q_PROPERTY(bool covered READ isCovered NOTIFY coveredChanged)

public:
    explicit ViewPlayerPresenter(const ViewContext& context);

    LeftMenuPresenter* menu() { return &menu_; }
    PlayerInformationPresenter* information() { return &information_; }
    MainContentPresenter* content() { return &content_; }
    PlayerControlPresenter* control() { return &control_; }
    bool isCovered() const;

signals:
    void coveredChanged();

private:
    // `this` is handed over while the object is still being built: the base is complete, but the
    // members declared below are not, so a region's constructor must not reach for them.
    LeftMenuPresenter menu_{this};
    PlayerInformationPresenter information_{this};
    MainContentPresenter content_{this};
    PlayerControlPresenter control_{this};
    WindowOpener opener_{this};
};

} // namespace tessarune
