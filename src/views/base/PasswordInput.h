#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessarune {

/// The text of a password field that may hold a stored password. That one stays here: the field shows a row of dots
/// in its place, of the same length whatever the password, and may not reveal it. The first edit replaces it by what
/// was typed, so the field only ever reveals what someone typed in it.
class PasswordInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A presenter's field")
    /// What the field holds: what was typed, or the dots that stand for the stored password.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    /// Whether the field stands for a stored password.
    Q_PROPERTY(bool stored READ isStored NOTIFY changed)

public:
    using QObject::QObject;

    QString text() const;
    bool isStored() const { return stored_; }
    /// The password to send: the stored one while nothing was typed over it.
    const QString& value() const { return value_; }

    /// An empty password leaves the field empty, with nothing to hide.
    void holdStored(const QString& password);
    void clear();
    /// Takes the field's text after the user changed it.
    Q_INVOKABLE void edit(const QString& text);

signals:
    void changed();

private:
    QString value_;
    bool stored_ = false;
};

/// What an edit that turned `before` into `after` put in: what lies between the start and the end that both share.
/// Deleting leaves nothing.
QString insertedBy(QStringView before, QStringView after);

} // namespace tessarune
