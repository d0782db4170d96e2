#pragma once

#include "views/base/ViewPresenter.h"
#include "views/player/WindowOpener.h"

namespace tessarune {

/// The staff's home screen. It opens the editors and the standby screen when the core asks for them.
class ViewPlayerPresenter : public ViewPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view builds it")
    /// An editor hides everything but the transport bar.
    Q_PROPERTY(bool covered READ isCovered NOTIFY coveredChanged)

public:
    explicit ViewPlayerPresenter(const ViewContext& context);

    bool isCovered() const;

signals:
    void coveredChanged();

private:
    WindowOpener opener_{this};
};

} // namespace tessarune
