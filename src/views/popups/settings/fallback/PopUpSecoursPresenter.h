#pragma once

#include "views/base/WindowPresenter.h"
#include "views/popups/settings/fallback/FallbackChoicePresenter.h"

#include <QVariant>

namespace tessarune {

/// Chooses and saves the fallback folders alone. It needs an account.
class PopUpSecoursPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(tessarune::FallbackChoicePresenter* choice READ choice CONSTANT)
    /// A picture of the application as the window found it, which the window shows blurred behind its veil.
    Q_PROPERTY(QVariant behind MEMBER behind_ CONSTANT)

public:
    explicit PopUpSecoursPresenter(const ViewContext& context);

    FallbackChoicePresenter* choice() { return &choice_; }
    Q_INVOKABLE void ev_clic_valide();

private:
    void handler_account_saved();

    FallbackChoicePresenter choice_{this};
    QVariant behind_;
};

} // namespace tessarune
