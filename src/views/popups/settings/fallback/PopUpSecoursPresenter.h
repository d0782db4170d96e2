#pragma once

#include "views/base/WindowPresenter.h"
#include "views/popups/settings/fallback/FallbackChoicePresenter.h"

namespace tessarune {

/// Chooses and saves the fallback folders alone. It needs an account.
class PopUpSecoursPresenter : public WindowPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(tessarune::FallbackChoicePresenter* choice READ choice CONSTANT)

public:
    explicit PopUpSecoursPresenter(const ViewContext& context);

    FallbackChoicePresenter* choice() { return &choice_; }
    Q_INVOKABLE void ev_clic_valide();

private:
    void handler_account_saved();

    FallbackChoicePresenter choice_{this};
};

} // namespace tessarune
