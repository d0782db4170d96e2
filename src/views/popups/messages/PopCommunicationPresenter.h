#pragma once

#include "views/base/EditorPresenter.h"
#include "views/popups/annonces/PopCommAnnoncePresenter.h"
#include "views/popups/messages/PopCommMsgFixPresenter.h"

namespace tessarune {

/// The window of what is spoken over the music. Each tab is built when it is first shown, and kept.
class PopCommunicationPresenter : public EditorPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(int tab READ tab WRITE showTab NOTIFY tabChanged)
    Q_PROPERTY(tessarune::PopCommAnnoncePresenter* pop_annonce READ pop_annonce NOTIFY tabChanged)
    Q_PROPERTY(tessarune::PopCommMsgFixPresenter* pop_msgfix READ pop_msgfix NOTIFY tabChanged)

public:
    enum Tab { Annonce, Msgfix };
    Q_ENUM(Tab)

    /// `sous_menu`: 1 for the announcements, 2 for the fixed messages, 3 for the calendar over the announcements.
    explicit PopCommunicationPresenter(const ViewContext& context, int sous_menu = 1);

    int tab() const { return tab_; }
    void showTab(int tab);
    PopCommAnnoncePresenter* pop_annonce() const { return pop_annonce_; }
    PopCommMsgFixPresenter* pop_msgfix() const { return pop_msgfix_; }

signals:
    void tabChanged();

private:
    bool mayLeave() override;

    Tab tab_ = Annonce;
    PopCommAnnoncePresenter* pop_annonce_ = nullptr;
    PopCommMsgFixPresenter* pop_msgfix_ = nullptr;
};

} // namespace tessarune
