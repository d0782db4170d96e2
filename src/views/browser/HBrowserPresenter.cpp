/*
 * Feeds two views from the records of one section. The records pass through the name search into
 * the strip, and the tiles take from the strip the range of places in sight. A change at one stage
 * reruns the stages after it: a new list starts at setDataProvider, a new search or a saved record
 * at narrow, a scroll at layTiles. The controls of a card come back as a place in the strip, so
 * the order of the strip and the numbers in its items must agree.
 */
#include "views/browser/HBrowserPresenter.h"

#include "controllers/Engine.h"
#include "controllers/RadioCore.h"
#include "controllers/SynchroMedias.h"
#include "events/RadioEvents.h"
#include "models/CCConfig.h"
#include "platform/clock/Clock.h"
#include "views/base/WindowStack.h"
#include "views/browser/BrowserItem.h"

#include <cmath>

namespace tessarune {
namespace {

constexpr Milliseconds TIP_DURATION{3000};
/// What the side menu and the margins take of the application's width.
constexpr int SIDE_ROOM = 300;

// The browser role gives each card the presenter itself, to which the card can hand its own place.
RowModel<BrowserItem> cardsOf(HBrowserPresenter* browser) {
    return {{"browser", [browser](const BrowserItem&) { return browser; }},
            {"place", &BrowserItem::place},
            {"name", &BrowserItem::name},
            {"caption", &BrowserItem::caption},
            {"picture", &BrowserItem::picture},
            {"favourite", &BrowserItem::isFavourite},
            {"isDefault", &BrowserItem::isDefault},
            {"topList", &BrowserItem::isOnTopList},
            {"restriction", &BrowserItem::restriction},
            {"origin", &BrowserItem::origin}};
}

} // namespace

HBrowserPresenter::HBrowserPresenter(Presenter* owner, const QString& mode)
    : Presenter(owner), section_(BrowserSection::of(mode)), strip_(cardsOf(this)), tiles_(cardsOf(this)) {
    strip_.setKey(&BrowserItem::place);
    // The tiles that scroll out of sight at one end thus come back in at the other.
    tiles_.setKey([this](const BrowserItem& item) { return item.place % tileCount_; });

    using namespace RadioEvents;
    listen(CONFIG_LOADED, &HBrowserPresenter::followAccount);
    listen(FIND_PLAYABLE_ITEM, &HBrowserPresenter::search);
    listen(LANGUE_CHANGED, &HBrowserPresenter::refreshCards);
    // An edit changes a record without its list knowing.
    listen(RUZIZI_SAVED, &HBrowserPresenter::narrow);
    listen(AMBIANCE_SAVED, &HBrowserPresenter::narrow);
    listen(CC_MODEL_GROUP_SAVED, &HBrowserPresenter::narrow);
    picturesCached_ = engine().pictures().listen(SYNCHRO_MEDIAS_COMPLETE, this, &HBrowserPresenter::refreshCards);
    followAccount();
}

// THUMB_GAP is added to the room because n tiles need only n - 1 gaps: a room of 920 holds three
// tiles of 300 and two gaps, and 930 / 310 gives exactly 3. An application width of 1280 sets the
// other bound at 980, so here the room decides.
int HBrowserPresenter::tileColumns(qreal applicationWidth, qreal room) {
    const qreal width = std::min(applicationWidth - SIDE_ROOM, room + THUMB_GAP);
    return std::max(1, static_cast<int>(width / (THUMB_WIDTH + THUMB_GAP)));
}

QString HBrowserPresenter::pageLabel(qreal position, qreal maximum, qreal pageSize) {
    if (maximum <= 0 || pageSize <= 0)
        return {};
    // The ceiling turns the page as soon as the strip leaves its start: with a page of 900 and a
    // maximum of 1200, position 0 is page 1, 300 is page 2 and 1200 is page 3 of 3. Clamping keeps
    // a position beyond either end on the first or last page.
    const auto page = [pageSize](qreal at) { return static_cast<int>(std::ceil(at / pageSize)) + 1; };
    return QString("%1/%2").arg(page(std::clamp(position, 0.0, maximum))).arg(page(maximum));
}

// Each login brings another list of favourites.
void HBrowserPresenter::followAccount() {
    // The constructor calls this too, when there may be no configuration yet; CONFIG_LOADED then
    // leads here again. The unique connection keeps repeated calls for the same configuration from
    // multiplying the refreshes.
    if (core().cconfig)
        connect(&core().cconfig->favoris_list, &ListNotifier::changed, this, &HBrowserPresenter::refreshCards,
                Qt::UniqueConnection);
    setDataProvider();
}

void HBrowserPresenter::setDataProvider() {
    const BrowserSection::Content content = section_.content(engine());
    // This method is also the slot of the list it connects to, so without the unique connection
    // each change would add another call.
    if (content.list)
        connect(content.list, &ListNotifier::changed, this, &HBrowserPresenter::setDataProvider, Qt::UniqueConnection);
    items_ = content.items;
    narrow();
    change(empty_, items_.isEmpty(), &HBrowserPresenter::emptyChanged);
}

void HBrowserPresenter::search(const QString& text) {
    search_ = NameSearch(text);
    emit searched();
    narrow();
}

void HBrowserPresenter::narrow() {
    SharedList<BrowserItem> kept;
    for (const Shared<BrowserItem>& item : std::as_const(items_)) {
        if (search_.keeps(item->name())) {
            // Kept items are numbered without gaps: if the first, third and sixth match, they get
            // places 0, 1 and 2, their indexes in the strip. An item that the search drops keeps
            // its former number.
            item->place = static_cast<int>(kept.size());
            kept.append(item);
        }
    }
    strip_.setItems(kept);
    // The tiles are drawn from the strip, so they come after it.
    layTiles();
}

// The key of a tile is its place modulo the count. With a count of 12, moving the first place from
// 0 to 4 drops 0 to 3 and brings in 12 to 15, whose keys are 0 to 3 again.
void HBrowserPresenter::setTileRange(int first, int count) {
    firstTile_ = first;
    tileCount_ = count;
    layTiles();
}

void HBrowserPresenter::layTiles() {
    SharedList<BrowserItem> inSight;
    // In the strip view the end is 0, which leaves the tiles empty. Otherwise the range is cut to
    // the strip: a first place of -3 and a count of 12 lay places 0 to 8.
    const int end = showsAll_ ? std::min(firstTile_ + tileCount_, strip_.count()) : 0;
    for (int place = std::max(firstTile_, 0); place < end; ++place)
        inSight.append(strip_.at(place));
    tiles_.setItems(inSight);
}

// Unlike narrow, this leaves the kept records and their places as they are.
void HBrowserPresenter::refreshCards() {
    strip_.refresh();
    tiles_.refresh();
}

void HBrowserPresenter::switchView() {
    change(showsAll_, !showsAll_, &HBrowserPresenter::showsAllChanged);
    layTiles();
}

void HBrowserPresenter::showTip() {
    change(showsTip_, true, &HBrowserPresenter::showsTipChanged);
    clock().after(TIP_DURATION, this, [this] { change(showsTip_, false, &HBrowserPresenter::showsTipChanged); });
}

void HBrowserPresenter::add() {
    if (section_.openAddWindow)
        section_.openAddWindow(windows());
}

void HBrowserPresenter::play(int place) {
    // When the strip gives no item for the place, nothing happens; the other card controls do the
    // same.
    if (const auto item = strip_.at(place))
        item->play();
}

void HBrowserPresenter::setFavourite(int place, bool add) {
    if (const auto item = strip_.at(place))
        item->setFavourite(add);
}

void HBrowserPresenter::showInfo(int place) {
    if (const auto item = strip_.at(place))
        item->showInfo();
}

void HBrowserPresenter::edit(int place) {
    if (const auto item = strip_.at(place))
        item->edit(windows().touchPoint());
}

void HBrowserPresenter::remove(int place) {
    // The answer acts on the captured item, not on the place, which may hold another record by the
    // time the user confirms.
    if (const auto item = strip_.at(place))
        confirm(item->removalWarning(), [item] { item->remove(); });
}

} // namespace tessarune
