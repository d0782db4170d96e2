#include "platform/texts/Texts.h"

#include <QCoreApplication>

namespace tessarune {

Texts::Texts() {
    setLocale(LOCALES.first());
}

void Texts::setLocale(const QString& locale) {
    const QString known = LOCALES.contains(locale) ? locale : LOCALES.first();
    if (known == locale_)
        return;
    locale_ = known;
    QCoreApplication::removeTranslator(&translator_);
    if (!translator_.load(":/texts/resources_" + locale_ + ".qm"))
        qFatal("The texts of %s are not built in", qPrintable(locale_));
    QCoreApplication::installTranslator(&translator_);
    emit localeChanged();
}

} // namespace tessarune
