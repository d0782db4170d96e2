/*
 * Chooses a help address by locale and hands it to the runtime; without a help host it does
 * nothing.
 */
#include "views/base/HelpLink.h"

#include "platform/Platform.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"
#include "platform/texts/Texts.h"

namespace tessarune {

void openHelp(const Platform& platform) {
    const QString& host = platform.settings.helpHost;
    if (host.isEmpty())
        return;
    // Only the exact locale counts: en_GB, for example, gets the tutorials.
    platform.runtime.openAddress(platform.texts.locale() == "en_US"
                                     ? "https://" + host + "/zedadizu/aide/pdf/tessarune/User_Guide_tessarune.pdf"
                                     : "http://" + host + "/zedadizu/aide/appFaq/view/Fr/Global/tutos.html");
}

} // namespace tessarune
