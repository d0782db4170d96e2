#pragma once

#include "views/base/EditorPresenter.h"
#include "views/popups/finder/FinderFiltersPresenter.h"
#include "views/popups/tracks/TrackListPresenter.h"

namespace tessarune {

struct PickItem;

/// The music finder: has the service search its catalogue by a text or by a style, and lists what it finds.
class PopFindMP3Presenter : public EditorPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged)
    Q_PROPERTY(tessarune::Rows* styles READ styles CONSTANT)
    /// -1 while no style is selected.
    Q_PROPERTY(int selectedStyle MEMBER selectedStyle_ NOTIFY selectedStyleChanged)
    Q_PROPERTY(tessarune::FinderFiltersPresenter* filters READ filters CONSTANT)
    Q_PROPERTY(tessarune::TrackListPresenter* results READ results CONSTANT)
    Q_PROPERTY(Stage stage MEMBER stage_ NOTIFY stageChanged)
    /// The account's rights when the results came.
    Q_PROPERTY(bool mayAddToRuzizi MEMBER mayAddToRuzizi_ NOTIFY rightsChanged)
    Q_PROPERTY(bool mayMakeAmbiance MEMBER mayMakeAmbiance_ NOTIFY rightsChanged)
    /// The RuZizi that the last track added went to, or that the finder was opened to fill; empty while none.
    Q_PROPERTY(QString ruzizi READ ruziziName NOTIFY filledChanged)
    /// The title of the track that has just gone into it, for a moment; empty otherwise.
    Q_PROPERTY(QString justAdded MEMBER justAdded_ NOTIFY filledChanged)

public:
    /// Tells why the list of results is empty.
    enum Stage { Idle, Searching, Answered };
    Q_ENUM(Stage)

    explicit PopFindMP3Presenter(const ViewContext& context);

    Rows* styles() { return &styles_; }
    FinderFiltersPresenter* filters() { return &filters_; }
    TrackListPresenter* results() { return &results_; }
    QString ruziziName() const;

    /// A search that the user asks for needs a text or a style.
    Q_INVOKABLE void find();
    /// Searches by that style alone, or clears it when it was selected.
    Q_INVOKABLE void tapStyle(int index);
    Q_INVOKABLE void openBlacklist();
    /// Offers to make an ambiance from that result.
    Q_INVOKABLE void makeAmbiance(int row);

signals:
    void textChanged();
    void selectedStyleChanged();
    void stageChanged();
    void rightsChanged();
    void filledChanged();
    /// The same search is run again, and has been answered: between the two, the list can keep its place.
    void refreshing();
    void refreshed();

private:
    /// The search after a change of the blacklist: it never alerts, and filters alone are enough.
    void findQuietly();
    bool hasSubject() const { return !text_.isEmpty() || selectedStyle_ >= 0; }
    void send();
    void clearResults();
    void showResults(const SharedList<MediaMP3>& found);
    void setStage(Stage stage) { change(stage_, stage, &PopFindMP3Presenter::stageChanged); }
    void showAdded(const Record& addition);

    QString text_;
    RowModel<PickItem> styles_;
    int selectedStyle_ = -1;
    FinderFiltersPresenter filters_{this};
    TrackListPresenter results_{this};
    Stage stage_ = Idle;
    bool isRefresh_ = false;
    bool mayAddToRuzizi_ = false, mayMakeAmbiance_ = false;
    int ruziziId_ = 0;
    QString justAdded_;
    /// Tells the notices of two additions apart, so that the first one's end leaves the second one's alone.
    int additions_ = 0;
};

} // namespace tessarune
