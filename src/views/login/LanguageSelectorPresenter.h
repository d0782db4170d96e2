#pragma once

#include "views/base/Presenter.h"

#include <QStringList>

namespace tessarune {

/// The language chooser: the current language's flag, which opens a column of the other two.
class LanguageSelectorPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen that carries it builds it")
    Q_PROPERTY(QString currentLang READ getCurrentLang NOTIFY languageChanged)
    Q_PROPERTY(QStringList otherLangs READ otherLangs NOTIFY languageChanged)

public:
    explicit LanguageSelectorPresenter(Presenter* owner);

    QString getCurrentLang() const;
    QStringList otherLangs() const;
    /// A language's name for itself.
    Q_INVOKABLE QString labelOf(const QString& locale) const;
    Q_INVOKABLE void setLangue(const QString& locale);

signals:
    void languageChanged();
};

} // namespace tessarune
