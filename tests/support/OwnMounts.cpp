/*
 * Lets a test fill up a disk without touching the machine's own. The test starts its own
 * executable again under `unshare`, filtered to that one test, and an environment variable tells
 * the second run that it may mount. The first run then takes over the result: passed, failed or
 * skipped.
 */
#include "support/OwnMounts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>

#include <gtest/gtest.h>

namespace tessarune::test {
namespace {

/// Set in the run of a test that has a mount namespace of its own.
constexpr char OWN_MOUNTS[] = "TESSARUNE_TEST_OWN_MOUNTS";

} // namespace

bool hasOwnMounts() {
    return qEnvironmentVariableIsSet(OWN_MOUNTS);
}

// Must be called from within a running test, whose name makes the filter.
void rerunInOwnMounts() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without this the second run would start a third, and so on.
    environment.insert(OWN_MOUNTS, "1");
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start("unshare", {"--mount", "--propagation", "private", QCoreApplication::applicationFilePath(),
                          QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    if (!run.waitForFinished(240'000)) {
        run.kill();
        run.waitForFinished();
        ADD_FAILURE() << "The run in a mount namespace of its own did not end:\n" << run.readAll().toStdString();
        return;
    }
    const QString output = run.readAll();
    // With no RUN line, `unshare` ended before the test began; a SKIPPED line means that the test
    // itself gave up, for instance because it could not mount.
    if (!output.contains("[ RUN      ]") || output.contains("[  SKIPPED ]"))
        GTEST_SKIP() << "This machine cannot give a test a file system of its own";
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
}

bool mountTmpfs(const QString& folder, qint64 bytes) {
    return QDir().mkpath(folder) &&
           QProcess::execute("mount", {"-t", "tmpfs", "-o", QString("size=%1").arg(bytes), "tmpfs", folder}) == 0;
}

QString fillUp(const QString& folder) {
    const QString path = QDir(folder).filePath("filler");
    // Unbuffered, so that a full disk shows in the result of the very write that met it.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) << qPrintable(path);
    // Large pieces while they go in, then single bytes for the last page.
    for (const qint64 piece : {qint64(1) << 16, qint64(1)}) {
        const QByteArray bytes(piece, '\0');
        // A short or failed write ends the loop. An 8 MiB tmpfs takes at most 128 of the large
        // pieces.
        while (file.write(bytes) == piece) {
        }
    }
    file.close();
    EXPECT_EQ(QStorageInfo(folder).bytesAvailable(), 0) << qPrintable(folder);
    return path;
}

} // namespace tessarune::test
