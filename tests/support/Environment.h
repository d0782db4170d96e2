#pragma once

namespace tessarune::test {

/// Makes the process's environment the same on every machine. Call it before the application object is built.
void isolateEnvironment();

} // namespace tessarune::test
