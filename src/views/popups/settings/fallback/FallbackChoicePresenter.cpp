/*
 * Holds a FallbackChoice read from the current account; toggling a folder alters that copy and
 * then signals the change.
 */
#include "views/popups/settings/fallback/FallbackChoicePresenter.h"

#include "controllers/RadioCore.h"

namespace tessarune {

FallbackChoicePresenter::FallbackChoicePresenter(Presenter* window) : Presenter(window), choice_(core().account()) {}

void FallbackChoicePresenter::toggle(int folder) {
    choice_.toggle(folder);
    emit changed();
}

} // namespace tessarune
