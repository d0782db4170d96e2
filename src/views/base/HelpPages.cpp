/*
 * Builds a help address from the configured host and the locale, and has the runtime open it.
 */
#include "views/base/HelpPages.h"

#include "platform/Platform.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"
#include "platform/texts/Texts.h"

namespace tessarune {

void openHelpPages(const Platform& platform) {
    const QString help = platform.settings.helpHost + "/zedadizu/aide/";
    // The locale is compared whole, so en_GB gets the questions page too.
    platform.runtime.openAddress(platform.texts.locale() == "en_US"
                                     ? "https://" + help + "pdf/tessarune/User_Guide_tessarune.pdf"
                                     : "http://" + help + "appFaq/view/Fr/Global/tutos.html");
}

} // namespace tessarune
