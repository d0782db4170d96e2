/*
 * Holds the standby look in memory, read once when the section is built, and writes it back to the
 * device's stores. Most setters go through keep, which assigns, stores and then redraws the
 * preview; the sliders change the value alone until store is called.
 */
#include "views/popups/settings/branding/StandbyLookPresenter.h"

#include "helpers/Tools.h"
#include "platform/Platform.h"
#include "platform/clock/Clock.h"
#include "views/popups/files/PopFilePickerPresenter.h"

#include <QDir>

namespace tessarune {

StandbyLookPresenter::StandbyLookPresenter(Presenter* window)
    : Presenter(window), look_(StandbyLook::read(platform().stores)) {
    if (!StandbyLook::isStored(platform().stores))
        store();
}

QString StandbyLookPresenter::date() const {
    return Tools::date2String(clock().now().date());
}

QString StandbyLookPresenter::time() const {
    // Hours run from 00 to 23, with two digits: five past nine is "09:05".
    return clock().now().toString("HH:mm");
}

void StandbyLookPresenter::chooseFolder() {
    const auto chosen = [this](const QFileInfo& folder) {
        // The picker's path uses forward slashes; on Windows "C:/Photos" is kept as "C:\Photos".
        keep(look_.pictureFolder, QDir::toNativeSeparators(folder.filePath()));
    };
    PopFilePickerPresenter::browse(context(), {.asker = this,
                                               .kind = FileRequest::Kind::Folder,
                                               .title = qtTrId("params_fond_veille_info1"),
                                               .filter = "*.jpg *.jpeg",
                                               .chosen = chosen});
}

void StandbyLookPresenter::store() {
    // The whole look is written, so a slider's value that is still waiting goes out with any other
    // change.
    look_.write(platform().stores);
}

} // namespace tessarune
