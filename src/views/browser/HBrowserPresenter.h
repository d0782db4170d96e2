#pragma once

#include "views/base/NameSearch.h"
#include "views/base/Presenter.h"
#include "views/base/RowModel.h"
#include "views/browser/BrowserSection.h"

namespace tessarune {

/// One section of the home screen: a shared list, narrowed by the search, as a paged strip or as tiles.
///
/// A row of either view is a place, not a record: when the list or the search changes, the cards on screen stay and
/// show other records, so the cost of a keystroke does not grow with the number of records that come and go.
class HBrowserPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main content builds it")
    Q_PROPERTY(tessarune::BrowserSection section READ section CONSTANT)
    Q_PROPERTY(QSize thumbSize READ thumbSize CONSTANT)
    Q_PROPERTY(int thumbGap READ thumbGap CONSTANT)
    /// Every item that the search keeps.
    Q_PROPERTY(tessarune::Rows* strip READ strip CONSTANT)
    /// Those of them that `setTileRange` asks for.
    Q_PROPERTY(tessarune::Rows* tiles READ tiles CONSTANT)
    /// The list itself is empty, whatever the search.
    Q_PROPERTY(bool empty MEMBER empty_ NOTIFY emptyChanged)
    Q_PROPERTY(bool showsAll MEMBER showsAll_ NOTIFY showsAllChanged)
    Q_PROPERTY(bool showsTip MEMBER showsTip_ NOTIFY showsTipChanged)

public:
    static constexpr int THUMB_WIDTH = 300, THUMB_HEIGHT = 170, THUMB_GAP = 10;

    HBrowserPresenter(Presenter* owner, const QString& mode);

    const BrowserSection& section() const { return section_; }
    QSize thumbSize() const { return {THUMB_WIDTH, THUMB_HEIGHT}; }
    int thumbGap() const { return THUMB_GAP; }
    Rows* strip() { return &strip_; }
    Rows* tiles() { return &tiles_; }

    /// By the application's width, but no more than the section has `room` for, and at least one.
    Q_INVOKABLE static int tileColumns(qreal applicationWidth, qreal room);
    /// Such as "1/2", for a strip scrolled to `position` of at most `maximum`; empty when all of it shows.
    Q_INVOKABLE static QString pageLabel(qreal position, qreal maximum, qreal pageSize);

    /// The places that are in sight, as tiles. They may reach beyond either end of the section.
    Q_INVOKABLE void setTileRange(int first, int count);
    Q_INVOKABLE void switchView();
    Q_INVOKABLE void showTip();
    Q_INVOKABLE void add();

    // The controls of the card at `place`

    Q_INVOKABLE void play(int place);
    Q_INVOKABLE void setFavourite(int place, bool add);
    Q_INVOKABLE void showInfo(int place);
    Q_INVOKABLE void edit(int place);
    Q_INVOKABLE void remove(int place);

signals:
    void emptyChanged();
    void showsAllChanged();
    void showsTipChanged();
    /// Another search has changed what the strip starts with.
    void searched();

private:
    void followAccount();
    void setDataProvider();
    void search(const QString& text);
    void narrow();
    void layTiles();
    void refreshCards();

    const BrowserSection& section_;
    SharedList<BrowserItem> items_;
    NameSearch search_;
    RowModel<BrowserItem> strip_, tiles_;
    int firstTile_ = 0, tileCount_ = 0;
    bool empty_ = true;
    bool showsAll_ = false;
    bool showsTip_ = false;
    Subscription picturesCached_;
};

} // namespace tessarune
