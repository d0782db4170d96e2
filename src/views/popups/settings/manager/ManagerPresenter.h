#pragma once

#include "views/base/Presenter.h"

#include <QVariantMap>

namespace tessarune {

/// The manager's two pages: the PIN keypad, and the feature rights that it guards.
class ManagerPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A section of the settings window")
    Q_PROPERTY(QString entry READ entry NOTIFY keypadChanged)
    Q_PROPERTY(bool hasPin READ hasPin NOTIFY keypadChanged)
    /// The boxes, by the names of their rights.
    Q_PROPERTY(QVariantMap rights READ rights NOTIFY rightsChanged)
    /// Every box but that of the settings themselves is ticked.
    Q_PROPERTY(bool all READ all NOTIFY rightsChanged)

public:
    explicit ManagerPresenter(Presenter* window);

    QString entry() const { return entry_; }
    bool hasPin() const;
    Q_INVOKABLE void addDigit(const QString& key);
    Q_INVOKABLE void ev_clic_del();
    Q_INVOKABLE void ev_clic_pass_valide();

    QVariantMap rights() const;
    bool all() const;
    Q_INVOKABLE void toggle(const QString& right);
    Q_INVOKABLE void ev_change_cb_all();
    Q_INVOKABLE void ev_clic_admin_valide();

signals:
    void keypadChanged();
    void rightsChanged();
    /// The keypad has let the manager through to the rights.
    void admitted();
    /// The service has stored the PIN and the rights, and no restart is due.
    void finished();

private:
    bool isResetCode(const QString& entry) const;
    void savePin(const QString& pin);
    void admit();
    void saveRights(bool needReboot);
    void handler_admin_param_saved();

    QString entry_;
    /// By `AdminParamsItem::Right`.
    QMap<int, bool> boxes_;
    bool needReboot_ = false;
};

} // namespace tessarune
