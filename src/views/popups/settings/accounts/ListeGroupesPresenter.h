#pragma once

#include "views/base/Presenter.h"
#include "views/popups/settings/accounts/AccountGroups.h"

#include <QStringList>

namespace tessarune {

/// The choice of one group of a store, or of none, with a button that edits the store's groups.
class ListeGroupesPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A region of the window that holds it")
    Q_PROPERTY(QStringList labels READ labels NOTIFY groupsChanged)
    Q_PROPERTY(int index READ index NOTIFY selectionChanged)
    /// Whether the edit button shows.
    Q_PROPERTY(bool editable MEMBER editable_ CONSTANT)

public:
    ListeGroupesPresenter(Presenter* owner, QString type, bool editable = true);

    QStringList labels() const;
    int index() const { return index_; }

    /// The group chosen, or the empty text for none.
    QString selection() const { return selection_; }
    /// Chooses the group of that name, or the no-group entry for the empty text. A name that no group has any more
    /// chooses nothing, and reads as the empty text.
    void setSelection(const QString& group);
    /// Reads the store again, and chooses again the group held.
    void reloadGroups();

    Q_INVOKABLE void choose(int index);
    /// Opens the editor of the store's groups; they are read again when it closes.
    Q_INVOKABLE void edit();

signals:
    void groupsChanged();
    void selectionChanged();

private:
    QString type_;
    bool editable_;
    QList<AccountGroup> groups_;
    QString selection_;
    int index_ = -1;
};

} // namespace tessarune
