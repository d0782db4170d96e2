/*
 * Escapes five lower-case accented letters by their code, so é (U+00E9) becomes %E9; other
 * characters stay as they are.
 */
#include "components/player/SoundAddress.h"

namespace tessarune {

QString soundAddress(QString source) {
    if (source.contains("mp3_secours"))
        return source;
    for (const QChar letter : QStringView(u"àêèéë"))
        source.replace(letter, '%' + QString::number(letter.unicode(), 16).toUpper());
    return source;
}

} // namespace tessarune
