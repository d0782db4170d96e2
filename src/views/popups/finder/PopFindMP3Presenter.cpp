/*
 * Runs the finder's searches and follows each one to its end. send() enters Searching, and
 * FIND_MP3_RESULT leads to showResults() and Answered. Every new search first clears the old
 * results. A change of the blacklist repeats the search quietly, and refreshing() and refreshed()
 * mark the start and end of that for the view.
 */
#include "views/popups/finder/PopFindMP3Presenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "helpers/Tools.h"
#include "models/AdminParamsItem.h"
#include "models/CCConfig.h"
#include "models/Radio.h"
#include "platform/clock/Clock.h"
#include "views/base/WindowStack.h"
#include "views/popups/ambiance/PopAmbianceAddPresenter.h"
#include "views/popups/filters/FilterChoices.h"
#include "views/popups/tracks/PopBlacklistPresenter.h"

namespace tessarune {
namespace {

/// Long enough to read a title, short enough to be gone before the next track is chosen.
constexpr Milliseconds ADDED_NOTICE{3000};

} // namespace

PopFindMP3Presenter::PopFindMP3Presenter(const ViewContext& context)
    : EditorPresenter(context), styles_{{"name", [](const PickItem& style) { return Tools::firstUpper(style.label); }},
                                        {"picture",
                                         [this](const PickItem& style) { return stylePicture(core(), style.value); }}} {
    SharedList<PickItem> styles;
    for (const StyleChoice& style : RadioCore::get_ac_style({"divers", "asia"}))
        styles.append(std::make_shared<PickItem>(style));
    styles_.setItems(styles);

    listen(RadioEvents::FIND_MP3_RESULT, &PopFindMP3Presenter::showResults);
    listen(RadioEvents::BLACKLIST_UPDATED, &PopFindMP3Presenter::findQuietly);
    listen(RadioEvents::RUZIZI_ADDED_MEDIA, &PopFindMP3Presenter::showAdded);
    // Renamed or gone, it shows as it is.
    connect(&core().listRuZizis, &ListNotifier::changed, this, &PopFindMP3Presenter::filledChanged);
    // Only the id is kept; ruziziName() looks the name up at each read, so a rename shows and a
    // removed RuZizi gives an empty name.
    if (core().current_ruzizi_rad)
        ruziziId_ = core().current_ruzizi_rad->id;
    connect(&filters_, &FinderFiltersPresenter::edited, this, &PopFindMP3Presenter::find);
    // Once the answer has been shown, the stage is no longer Searching and nothing happens here. A
    // search that ends without an answer goes back to Idle instead of seeming to run on.
    connect(&core(), &RadioCore::commandsEnded, this, [this](const QObject* caller) {
        if (caller == this && stage_ == Searching)
            setStage(Idle);
    });
}

QString PopFindMP3Presenter::ruziziName() const {
    const Shared<Radio> ruzizi = core().listRuZizis.findById(ruziziId_);
    return ruzizi ? ruzizi->name : QString();
}

// A duplicate that the user chose not to add again is announced too: it was in the RuZizi already.
void PopFindMP3Presenter::showAdded(const Record& addition) {
    const ValueList ruzizis = addition["radios"].toList();
    if (ruzizis.isEmpty())
        return;
    // When the track went into several, the first one is shown.
    ruziziId_ = ruzizis.first().toRecord()["id"].toInt();
    justAdded_ = addition["media"].toRecord()["label"].toText();
    emit filledChanged();
    // Each timer remembers its own number. After two additions within three seconds, the first
    // timer holds 1 while additions_ is 2, so it returns; the second one clears the title.
    clock().after(ADDED_NOTICE, this, [this, addition = ++additions_] {
        if (addition != additions_)
            return;
        justAdded_.clear();
        emit filledChanged();
    });
}

void PopFindMP3Presenter::find() {
    // Cleared before the check, so that no old results stay behind the alert.
    clearResults();
    if (hasSubject())
        send();
    else
        alert(qtTrId("recherche_alerte_filtres"));
}

void PopFindMP3Presenter::findQuietly() {
    if (stage_ == Answered)
        emit refreshing();
    // Read before clearResults(), which resets both. If a second change comes while a refresh is
    // still searching, isRefresh_ carries over: refreshing() is not raised twice, and refreshed()
    // still follows the answer.
    const bool hadResults = stage_ == Answered || isRefresh_;
    clearResults();
    if (hasSubject() || filters_.narrows()) {
        isRefresh_ = hadResults;
        send();
    }
}

void PopFindMP3Presenter::tapStyle(int index) {
    // Tapping the selected style again clears it, as does a row that has no style.
    const bool clears = index == selectedStyle_ || !styles_.at(index);
    change(selectedStyle_, clears ? -1 : index, &PopFindMP3Presenter::selectedStyleChanged);
    if (clears)
        return clearResults();
    // The text has to go, since send() ignores the style while there is one.
    change(text_, {}, &PopFindMP3Presenter::textChanged);
    find();
}

void PopFindMP3Presenter::openBlacklist() {
    windows().open<PopBlacklistPresenter>();
}

void PopFindMP3Presenter::makeAmbiance(int row) {
    if (const Shared<MediaMP3> media = results_.mediaAt(row))
        windows().open<PopAmbianceAddPresenter>(*media);
}

void PopFindMP3Presenter::send() {
    // The configuration supplies sensible_en; without it no search starts and the stage stays as
    // it was.
    if (!core().cconfig)
        return;
    const Shared<PickItem> style = text_.isEmpty() ? styles_.at(selectedStyle_) : nullptr;
    // Set before the call, so that an answer arriving during it is not overwritten by Searching.
    // Passing this as the caller lets the commandsEnded handler recognise its own search.
    setStage(Searching);
    core().findMP3(filters_.request(text_, style ? style->value : QString(), core().cconfig->sensible_en), this);
}

void PopFindMP3Presenter::clearResults() {
    isRefresh_ = false;
    results_.showMedias({});
    setStage(Idle);
}

void PopFindMP3Presenter::showResults(const SharedList<MediaMP3>& found) {
    const AdminParamsItem& rights = *core().adminParams;
    change(mayAddToRuzizi_, rights.has(AdminParamsItem::mode_basic_ruzizi_en), &PopFindMP3Presenter::rightsChanged);
    change(mayMakeAmbiance_, rights.has(AdminParamsItem::mode_basic_amb_en), &PopFindMP3Presenter::rightsChanged);
    results_.showMedias(found);
    setStage(Answered);
    // Comes last, so that the view hears refreshed() when the new rows are in place. The flag is
    // reset in the same step, and the next ordinary search does not raise it.
    if (std::exchange(isRefresh_, false))
        emit refreshed();
}

} // namespace tessarune
