#include "views/popups/messages/PopCommunicationPresenter.h"

#include "controllers/RadioCore.h"

namespace tessarune {
namespace {

constexpr int MESSAGES_MENU = 2, CALENDAR_MENU = 3;

} // namespace

PopCommunicationPresenter::PopCommunicationPresenter(const ViewContext& context, int sous_menu)
    : EditorPresenter(context) {
    showTab(sous_menu == MESSAGES_MENU ? Msgfix : Annonce);
    // Once this window is on screen, for the calendar to lie over it.
    if (sous_menu == CALENDAR_MENU)
        QMetaObject::invokeMethod(
            this, [this] { core().calendarEdit(); }, Qt::QueuedConnection);
}

void PopCommunicationPresenter::showTab(int tab) {
    tab_ = tab == Annonce ? Annonce : Msgfix;
    if (tab_ == Annonce && !pop_annonce_)
        pop_annonce_ = new PopCommAnnoncePresenter(this);
    if (tab_ == Msgfix && !pop_msgfix_)
        pop_msgfix_ = new PopCommMsgFixPresenter(this);
    if (pop_msgfix_)
        pop_msgfix_->setOnScreen(tab_ == Msgfix);
    emit tabChanged();
}

bool PopCommunicationPresenter::mayLeave() {
    if (!pop_msgfix_ || pop_msgfix_->checkSave())
        return true;
    showTab(Msgfix);
    return false;
}

} // namespace tessarune
