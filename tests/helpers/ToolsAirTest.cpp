/*
 * Checks on a real temporary folder that missing folders are created, with an alert on failure,
 * and that clearing empty files spares all else.
 */
#include "helpers/ToolsAir.h"

#include "platform/alerts/Alerts.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace tessarune::test {
namespace {

struct Folders : testing::Test {
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(root.filePath(name));
        // Opening a file for writing does not create its parent folders.
        QDir().mkpath(QFileInfo(file).path());
        EXPECT_TRUE(file.open(QFile::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir root;
    Alerts alerts;
};

TEST_F(Folders, AreCreatedOnRequestAndAFailureIsShown) {
    // With false the call only asks; the next line, without it, creates both levels.
    EXPECT_FALSE(ToolsAir::exists(root.filePath("a/b"), false));
    EXPECT_TRUE(ToolsAir::exists(root.filePath("a/b")));
    EXPECT_TRUE(QFileInfo(root.filePath("a/b")).isDir());

    const QString file = write("file", "x");
    EXPECT_TRUE(ToolsAir::exists(file));
    EXPECT_TRUE(alerts.waiting().isEmpty());
    // Nothing can be created below a plain file, which makes this a sure failure.
    EXPECT_FALSE(ToolsAir::exists(file + "/below"));
    EXPECT_EQ(alerts.waiting(), QList{Alert{"Impossible de créer le répertoire " + file + "/below"}});
}

TEST_F(Folders, LoseTheirEmptyFilesAndNothingElse) {
    const QString empty = write("music/a/b/empty.mp3", "");
    const QString whole = write("music/a/whole.mp3", "x");
    const QString outside = write("other/empty", "");
    // The link leads out of the cleaned folder to an empty file, which would be lost if links were
    // followed.
    ASSERT_TRUE(QFile::link(root.filePath("other"), root.filePath("music/link")));

    ToolsAir::deleteZeroFile(root.filePath("music"));

    EXPECT_FALSE(QFile::exists(empty));
    EXPECT_TRUE(QFile::exists(whole));
    EXPECT_TRUE(QFile::exists(outside));
    // The folder stays although its only file is gone.
    EXPECT_TRUE(QFile::exists(root.filePath("music/a/b")));
}

} // namespace
} // namespace tessarune::test
