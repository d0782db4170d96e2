/*
 * Reads the locale from the texts at each call and hands a choice to the core; views reread both
 * properties when LANGUE_CHANGED is relayed as languageChanged.
 */
#include "views/login/LanguageSelectorPresenter.h"

#include "controllers/RadioCore.h"
#include "events/RadioEvents.h"
#include "platform/Platform.h"
#include "platform/texts/Texts.h"

namespace tessarune {

LanguageSelectorPresenter::LanguageSelectorPresenter(Presenter* owner) : Presenter(owner) {
    listen(RadioEvents::LANGUE_CHANGED, &LanguageSelectorPresenter::languageChanged);
}

QString LanguageSelectorPresenter::getCurrentLang() const {
    return platform().texts.locale();
}

QStringList LanguageSelectorPresenter::otherLangs() const {
    QStringList others = Texts::LOCALES;
    others.removeOne(getCurrentLang());
    return others;
}

QString LanguageSelectorPresenter::labelOf(const QString& locale) const {
    // The names follow the order of Texts::LOCALES, so both lists must change together. An unknown
    // locale has index -1, which gives an empty string.
    return QStringList{"English", "Français", "Español"}.value(Texts::LOCALES.indexOf(locale));
}

void LanguageSelectorPresenter::setLangue(const QString& locale) {
    core().setLangue(locale);
}

} // namespace tessarune
