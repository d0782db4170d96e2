#include "skins/InterfaceEngine.h"

#include "platform/texts/Texts.h"

namespace tessarune {

InterfaceEngine::InterfaceEngine(const Texts& texts) {
    addImportPath("qrc:/qml");
    const auto follow = [this, &texts] {
        setUiLanguage(texts.locale());
        retranslate();
    };
    connect(&texts, &Texts::localeChanged, this, follow);
    follow();
}

} // namespace tessarune
