#pragma once

#include <QString>

namespace tessarune::test {

/// A file of the repository, such as "tests/data/amf/scalars.amf".
QString sourcePath(const QString& relative);
/// A file of the build folder, such as "tessarune" or "screenshots".
QString buildPath(const QString& relative);

} // namespace tessarune::test
