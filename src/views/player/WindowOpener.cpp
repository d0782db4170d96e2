/*
 * Turns requests of the core into windows on the window stack. They come by two ways: signals of
 * the core, which open their window without looking at the screen, and radio events, which do so
 * only while the player screen is on screen. A grid event can also go to an editor that is already
 * open.
 */
#include "views/player/WindowOpener.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "views/base/WindowStack.h"
#include "views/popups/ambiance/PopAmbianceAddPresenter.h"
#include "views/popups/ambiance/PopAmbianceEditPresenter.h"
#include "views/popups/calendar/PopCalendarPresenter.h"
#include "views/popups/finder/PopFindMP3Presenter.h"
#include "views/popups/grid/PopGridEditPresenter.h"
#include "views/popups/messages/PopCommunicationPresenter.h"
#include "views/popups/radio/PopRadioInfoPresenter.h"
#include "views/popups/ruzizi/PopRuziziEditPresenter.h"
#include "views/popups/volumes/PopVolumesEditPresenter.h"
#include "views/standby/PopInactivePresenter.h"

namespace tessarune {

// The choice is made at compile time: a `P` that can be built from a `ViewContext` and the payload
// receives it, while any other is opened bare and leaves the payload unused. Changing a
// constructor of `P` can therefore switch the branch without an error.
template <class P, class Payload>
void WindowOpener::openOn(EventName<Payload> event) {
    listen(event, [this]([[maybe_unused]] const Payload& payload) {
        if (!playerScreen_.isOnScreen())
            return;
        if constexpr (std::is_constructible_v<P, ViewContext, Payload>)
            windows().open<P>(payload);
        else
            windows().open<P>();
    });
}

WindowOpener::WindowOpener(ViewPresenter* playerScreen) : Presenter(playerScreen), playerScreen_(*playerScreen) {
    connect(&core(), &RadioCore::radioInfoRequested, this, [this](const Shared<Radio>& radio, bool isGenre) {
        windows().open<PopRadioInfoPresenter>(radio, isGenre);
    });
    // Every window knows the touch that opened it.
    connect(&core(), &RadioCore::ambianceWindowRequested, this, [this](QPointF, const Shared<AmbianceItem>& ambiance) {
        windows().open<PopAmbianceAddPresenter>(ambiance);
    });

    using namespace RadioEvents;
    openOn<PopInactivePresenter>(IS_INACTIVE_ON);
    openOn<PopVolumesEditPresenter>(VIEW_EDIT_VOLUMES);
    openOn<PopCommunicationPresenter>(VIEW_EDIT_COMMUNICATIONS);
    openOn<PopCalendarPresenter>(VIEW_EDIT_CALENDAR);
    // The listener below holds this memory, so it outlives each grid editor and is handed to the
    // next one.
    const auto gridEditorMemory = std::make_shared<GridEditorMemory>();
    listen(VIEW_EDIT_GRID, [this, gridEditorMemory](const Shared<CCModelGroupeItem>& grid) {
        // An open editor takes the new grid even if the player screen is not on screen; only
        // opening another window depends on that.
        if (auto* editor = windows().find<PopGridEditPresenter>())
            editor->setCcmgi(grid);
        else if (playerScreen_.isOnScreen())
            windows().open<PopGridEditPresenter>(grid, gridEditorMemory);
    });
    openOn<PopRuziziEditPresenter>(VIEW_EDIT_RUZIZI);
    openOn<PopAmbianceEditPresenter>(VIEW_EDIT_AMBIANCE);
    openOn<PopFindMP3Presenter>(VIEW_FIND_MP3);
}

} // namespace tessarune
