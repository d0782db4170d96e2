#pragma once

#include "platform/Value.h"
#include "views/base/Presenter.h"
#include "views/base/RowModel.h"
#include "views/popups/grid/GridEditorMemory.h"

namespace tessarune {

struct CCModelGroupeItem;

/// Offers the sources of music that a programme does not hold yet. It sends nothing to the service: a pressed tile
/// becomes a GRID_ADD_ELEMENT on `events`.
class PopGridAddElementPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of the programme editor")
    Q_PROPERTY(tessarune::Rows* rows READ rows CONSTANT)
    /// Of "suggestion", "ruzizi", "ambiance" and "genre", those that the account's rights allow.
    Q_PROPERTY(QStringList tabs MEMBER tabs_ NOTIFY rightsChanged)
    Q_PROPERTY(bool offersFavourites MEMBER offersFavourites_ NOTIFY rightsChanged)
    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filterChanged)
    Q_PROPERTY(bool favouritesOnly READ favouritesOnly WRITE setFavouritesOnly NOTIFY filterChanged)

public:
    PopGridAddElementPresenter(Presenter* editor, GridEditorMemory& memory);

    EventDispatcher& events() { return events_; }
    Rows* rows() { return &rows_; }
    QString tab() const { return memory_.tab; }
    void setTab(const QString& tab);
    QString search() const { return memory_.search; }
    void setSearch(const QString& text);
    bool favouritesOnly() const { return offersFavourites_ && memory_.favouritesOnly; }
    void setFavouritesOnly(bool on);

    void setCcmgi(const CCModelGroupeItem& grid);
    Q_INVOKABLE void add(int row);

signals:
    void rightsChanged();
    void tabChanged();
    void filterChanged();

private:
    /// A radio of any kind or an ambiance, as much as a tile and an element need of it.
    struct Source {
        int rad_id = 0, amb_id = 0;
        NullableText name;
        QString picture;
        QString rad_type = "";
        int start = 0, end = 0;
    };

    void applyRights();
    QList<Source> sourcesOfTab() const;
    void rebuild();

    GridEditorMemory& memory_;
    EventDispatcher events_;
    std::optional<int> gridId_;
    QStringList tabs_;
    bool offersFavourites_ = false;
    RowModel<Source> rows_{{"name", &Source::name}, {"picture", &Source::picture}};
};

} // namespace tessarune
