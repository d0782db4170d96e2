/*
 * Feeds the middle of the home screen from the account's rights and settings, which the core
 * holds. `configure` derives the list of sections, once at construction and again after each load
 * of the configuration. That list then sets the order in which `find` goes through the sections,
 * while `browser` makes the presenter behind a mode on first use.
 */
#include "views/player/content/MainContentPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"
#include "platform/Platform.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"
#include "views/browser/HBrowserPresenter.h"

namespace tessarune {
namespace {

QStringList allowedSections(const AdminParamsItem& rights) {
    using enum AdminParamsItem::Right;
    // The order here is the order on screen, whatever the order of the rights: an account with
    // only `mode_grid_en` and `favoris_en` gets `MODE_FAVORIS`, then `MODE_GRIDS`.
    constexpr std::pair<AdminParamsItem::Right, const char*> SECTIONS[] = {
        {favoris_en, BrowserSection::MODE_FAVORIS},          {mode_basic_sug_en, BrowserSection::MODE_SUGGESTIONS},
        {radio_genres_en, BrowserSection::MODE_GENRES},      {mode_basic_ruzizi_en, BrowserSection::MODE_RUZIZI},
        {mode_basic_amb_en, BrowserSection::MODE_AMBIANCES}, {mode_grid_en, BrowserSection::MODE_GRIDS}};
    QStringList modes;
    for (const auto& [right, mode] : SECTIONS) {
        if (rights.has(right))
            modes.append(mode);
    }
    return modes;
}

} // namespace

MainContentPresenter::MainContentPresenter(Presenter* screen) : Presenter(screen) {
    listen(RadioEvents::PLAYER_SECOURS_MODE_CHANGE, &MainContentPresenter::fallbackChanged);
    // In fallback mode the screen can be built before there is an account.
    listen(RadioEvents::CONFIG_LOADED, &MainContentPresenter::configure);
    configure();
}

void MainContentPresenter::configure() {
    change(sections_, allowedSections(*core().adminParams), &MainContentPresenter::sectionsChanged);
    // The setting is read from the account, which may have just arrived, so its readers are told
    // to ask again.
    emit hidesSensitiveChanged();
}

// Without an account this is false, as it is for an account that admits sensitive content.
bool MainContentPresenter::hidesSensitive() const {
    return core().cconfig && !core().cconfig->sensible_en;
}

bool MainContentPresenter::isFallback() const {
    return core().isSecoursMode;
}

QString MainContentPresenter::supportEmail() const {
    return platform().settings.supportEmail;
}

QString MainContentPresenter::supportPhone() const {
    return platform().settings.supportPhone;
}

HBrowserPresenter* MainContentPresenter::browser(const QString& mode) {
    // For a new mode `operator[]` inserts a null pointer, and the reference lets the assignment
    // below fill that same entry.
    HBrowserPresenter*& section = browsers_[mode];
    if (!section)
        section = new HBrowserPresenter(this, mode);
    return section;
}

void MainContentPresenter::find(const QString& text) {
    core().findPlaybleItem(text);
    // An empty text still reaches the core above, but it has no first match to point to.
    if (text.isEmpty())
        return;
    // The sections have narrowed themselves by now.
    for (int place = 0; place < sections_.size(); ++place) {
        // With counts of 0, 0 and 4 the signal carries 2 and the search ends there; if every
        // section is empty, no signal goes out.
        if (browser(sections_[place])->strip()->count() > 0)
            return emit firstMatchFound(place);
    }
}

void MainContentPresenter::toggleSensitive() {
    const Shared<CCConfig> account = core().cconfig;
    if (!account)
        return;
    // The account is changed in place and the screen told before the save is asked for, so the box
    // shows its new state at once.
    account->sensible_en = !account->sensible_en;
    emit hidesSensitiveChanged();
    core().saveAccount(this);
}

void MainContentPresenter::writeToSupport() {
    platform().runtime.openAddress("mailto:" + supportEmail());
}

void MainContentPresenter::callSupport() {
    // `supportPhone` returns a copy, so only the link loses its spaces: "01 23 45" gives
    // "tel:012345" and stays readable on screen.
    platform().runtime.openAddress("tel:" + supportPhone().remove(' '));
}

} // namespace tessarune
