/*
 * Dispatches a request for the sub-genres of one style, shows them as a selection list and hands
 * the choice back as text. The constructor sends the request; the answer fills the list and moves
 * the stage to Listed, and a request that ends without one moves it to Failed. Closing the window
 * reports through the callback.
 */
#include "views/popups/ambiance/PopSousGenreSelectorPresenter.h"

#include "controllers/Controller.h"
#include "controllers/Engine.h"
#include "events/Commands.h"
#include "events/RadioEvents.h"
#include "models/AmbianceItem.h"
#include "views/popups/ambiance/LineFilters.h"

namespace tessarune {

PopSousGenreSelectorPresenter::PopSousGenreSelectorPresenter(const ViewContext& context,
                                                             Shared<AmbianceObjectItem> amob, Callback callback)
    : WindowPresenter(context), amob_(std::move(amob)), callback_(std::move(callback)) {
    Presenter::listen(RadioEvents::LIST_GENRES_FOR_STYLE_RESULT, &PopSousGenreSelectorPresenter::showGenres);
    connect(&core(), &RadioCore::commandsEnded, this, [this](const QObject* caller) {
        // Only a request still waiting can fail: once the list is shown, the end of the command
        // leaves the stage alone.
        if (caller == this && stage_ == Waiting)
            change(stage_, Failed, &PopSousGenreSelectorPresenter::stageChanged);
    });
    engine().controller().registerCommand(*this, Commands::LIST_GENRES_FOR_STYLE);
    dispatch(Commands::LIST_GENRES_FOR_STYLE, {{"style", amob_->style}}, this);
}

PopSousGenreSelectorPresenter::~PopSousGenreSelectorPresenter() {
    engine().controller().unregisterCommand(*this, Commands::LIST_GENRES_FOR_STYLE);
}

void PopSousGenreSelectorPresenter::setDatas(const QString& text) {
    readSelection(genres_, text);
}

void PopSousGenreSelectorPresenter::dismiss() {
    // Emptying the member first means that a second call closes without reporting twice.
    if (const Callback callback = std::exchange(callback_, nullptr))
        callback(stage_ == Listed ? selectionText(genres_) : QString(amob_->f_genre));
    close();
}

void PopSousGenreSelectorPresenter::showGenres(const PickList& genres) {
    // Answers come in order, so this one was meant for a selector that has closed, and may be of another style.
    if (core().isPending(this))
        return;
    QList<SelectionList::Item> items;
    for (const PickItem& genre : genres)
        items.append({genre.label, genre.value});
    // The selection is read onto the items, so they are set before the stored text is applied.
    genres_.setItems(items);
    setDatas(amob_->f_genre);
    change(stage_, Listed, &PopSousGenreSelectorPresenter::stageChanged);
}

} // namespace tessarune
