#pragma once

#include "views/base/WindowPresenter.h"

namespace tessarune {

/// A full-screen editor, drawn in an `EditorFrame`. The transport bar stays usable below it.
class EditorPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The home control: goes home if `mayLeave` agrees.
    void dismiss() override;

protected:
    explicit EditorPresenter(const ViewContext& context) : WindowPresenter(context, Cover::AllButTransportBar) {}

    /// Checks and saves what is left to save; false keeps the editor open.
    virtual bool mayLeave() { return true; }
    /// Announces VIEW_HOME and closes.
    void goHome();
};

} // namespace tessarune
