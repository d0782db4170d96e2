#pragma once

#include "platform/Living.h"

#include <QObject>
#include <QStringList>
#include <QTranslator>

namespace tessarune {

/// The text bundle "resources" in the interface's language. Texts are looked up by key, with `qtTrId` in C++ and
/// `qsTrId` in QML.
class Texts : public QObject, public Living<Texts> {
    Q_OBJECT

public:
    static inline const QStringList LOCALES{"en_US", "fr_FR", "es_ES"};

    /// Starts in English.
    Texts();

    QString locale() const { return locale_; }
    /// Any other locale than the three gives English.
    void setLocale(const QString& locale);

signals:
    void localeChanged();

private:
    QTranslator translator_;
    QString locale_;
};

} // namespace tessarune
