/*
 * Puts the compiled-in source or build folder, both string literals, before relative paths.
 */
#include "support/Paths.h"

namespace tessarune::test {

QString sourcePath(const QString& relative) {
    return SOURCE_DIR "/" + relative;
}

QString buildPath(const QString& relative) {
    return BUILD_DIR "/" + relative;
}

} // namespace tessarune::test
