#pragma once

#include <QString>

namespace tessarune::test {

/// A test that needs a small file system of its own, to stand for a full disk that nobody else sees, runs again in a
/// mount namespace of its own:
///
///     if (!hasOwnMounts())
///         return rerunInOwnMounts();
///     if (!mountTmpfs(folder, 8 << 20))
///         GTEST_SKIP() << "No tmpfs can be mounted";
///
/// Mounting needs root, or a namespace in which the user is root; elsewhere the test is skipped.

/// True in the run that has a mount namespace of its own.
bool hasOwnMounts();
/// Runs the current test again in a mount namespace of its own and fails with what that run printed when it failed;
/// skips it where the machine allows no such namespace.
void rerunInOwnMounts();
/// Mounts a fresh tmpfs of `bytes` on the folder, which it makes.
[[nodiscard]] bool mountTmpfs(const QString& folder, qint64 bytes);
/// Fills the file system that holds the folder to exactly 0 bytes free, with one file there that it names.
QString fillUp(const QString& folder);

} // namespace tessarune::test
