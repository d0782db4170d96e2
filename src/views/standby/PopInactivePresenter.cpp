#include "views/standby/PopInactivePresenter.h"

#include "components/player/Boxplay.h"
#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "helpers/Tools.h"
#include "models/CCConfig.h"
#include "models/QueueItem.h"
#include "platform/Platform.h"
#include "platform/http/Address.h"
#include "views/base/WindowStack.h"
#include "views/pictures/PictureAddresses.h"
#include "views/player/information/PlayerInformationPresenter.h"

#include <malloc.h>

namespace tessarune {
namespace {

/// Long enough for the windows closed before the standby screen to have been deleted.
constexpr Milliseconds GIVING_BACK_DELAY = 10s;
/// Long enough for what the collection and the renderer let go of to have been deleted: the objects that the script
/// engine held are deleted later from the event loop, and the renderer frees its buffers on its own thread.
constexpr Milliseconds TRIMMING_DELAY = 5s;

QString activityPicture(const RadioCore& core) {
    return core.cconfig ? core.URL_WEB + "medias/sorvane/veille_bg/" + percentEncoded(core.cconfig->activity) + ".jpg"
                        : QString();
}

} // namespace

PopInactivePresenter::PopInactivePresenter(const ViewContext& context)
    : WindowPresenter(context, Cover::All), look_(StandbyLook::read(platform().stores)),
      background_(clock(), look_.pictureFolder, activityPicture(core())),
      // What the editors, the pictures and the drawing of the home screen freed stays in the allocator's arenas, in
      // pages that it keeps for later, scattered among those in use: tens of megabytes after an hour of wakes. The
      // player is idle now, so the script engine and the renderer let go of what they still held, and once that is
      // deleted, the whole free pages go back to the system.
      givingBack_(clock(),
                  [this] {
                      windows().releaseLeftovers();
                      trimming_.startOnce(TRIMMING_DELAY);
                  }),
      trimming_(clock(), [] { malloc_trim(0); }) {
    givingBack_.startOnce(GIVING_BACK_DELAY);
    if (core().cconfig)
        logo_ = shopLogosAddress(core().URL_WEB, core().cconfig->id) + "perso_logo_veille.png";
    if (const auto entry = player().currentQueueItem()) {
        cover_ = PlayerInformationPresenter::mp3_image_source;
        showTrack(entry->label, entry->artist);
    }
    showDate();

    using namespace RadioEvents;
    listen(IS_INACTIVE_OFF, &PopInactivePresenter::close);
    listen(TIMER_SECOND, &PopInactivePresenter::showDate);
    listen(PLAYER_LOAD_SOUND, [this](const QueueItem& entry) {
        // Each track leaves its texts, pictures and bindings' leftovers behind, for hours on end at night.
        givingBack_.startOnce(GIVING_BACK_DELAY);
        if (entry.media)
            change(cover_, coverAddress(core().URL_WEB, Tools::getFileNameFromURL(entry.source)),
                   &PopInactivePresenter::trackChanged);
    });
    listen(PLAYER_ID3, [this](const Id3Notice& sound) {
        const QString title = Tools::firstUpper(sound.tags.songName);
        showTrack(title.isEmpty() ? Tools::getFileNameFromURL(sound.url) : title, sound.tags.artist);
    });
    listen(PLAYER_MP3_FADEOUT, [this] { showTrack({}, {}); });
}

QColor PopInactivePresenter::fill() const {
    QColor fill = QColor::fromRgb(look_.overlayColor);
    fill.setAlphaF(static_cast<float>(look_.overlayOpacity));
    return fill;
}

void PopInactivePresenter::showDate() {
    change(date_, Tools::date2String(clock().now().date()), &PopInactivePresenter::dateChanged);
}

void PopInactivePresenter::showTrack(const QString& title, const QString& artist) {
    title_ = title;
    artist_ = artist;
    emit trackChanged();
}

} // namespace tessarune
