/*
 * Runs one table of transfer results through both readings of a script's answer, as an upload and
 * as a deletion, and compares the problem each reports. No problem and being accepted must go
 * together.
 */
#include "helpers/ScriptAnswer.h"

#include "platform/http/HttpTransfer.h"
#include "support/Testing.h"

namespace tessarune::test {
namespace {

TEST(ScriptAnswer, SaysWhatWentWrong) {
    using enum HttpResult::Outcome;
    const QString notJson = "The upload script's answer is not JSON";
    const struct {
        HttpResult result;
        // The problem expected from each reading, empty when accepted. "STORED" is a success for
        // an upload only. A deletion reports the caller's own text for any answer but "OK", yet
        // keeps the transfer's error when the transfer itself failed.
        QString upload, deletion;
    } cases[] = {
        {{.body = R"({"code":"OK"})"}, "", ""},
        {{.body = R"({"code":"STORED"})"}, "", "refused"},
        {{.body = R"({"code":"ERR","details":" disk full<br>"})"}, " disk full<br>", "refused"},
        {{.body = R"({"code":"ERR","details":507})"}, "507", "refused"},
        {{.body = R"({"code":"ERR"})"}, "Unknow upload error", "refused"},
        {{.body = R"({"details":"disk full"})"}, "Unknow upload error", "refused"},
        {{.body = "[]"}, "Unknow upload error", "refused"},
        {{.body = "<html>Fatal error</html>"}, notJson, "refused"},
        {{.body = ""}, notJson, "refused"},
        {{.outcome = ErrorStatus, .error = "Status 500"}, "Status 500", "Status 500"},
        {{.outcome = FileError, .error = "Unreadable"}, "Impossible d'envoyer le fichier.", "Unreadable"},
    };
    for (const auto& [result, upload, deletion] : cases) {
        SCOPED_TRACE(result.body.toStdString() + result.error.toStdString());
        EXPECT_EQ(ScriptAnswer::ofUpload(result).problem, upload);
        EXPECT_EQ(ScriptAnswer::ofUpload(result).accepted, upload.isEmpty());
        // Only a body that is not JSON counts as unreadable: "[]" is JSON without a code, and a
        // failed transfer is reported as such.
        EXPECT_EQ(ScriptAnswer::ofUpload(result).unreadable, upload == notJson);
        EXPECT_EQ(ScriptAnswer::ofDeletion(result, "refused").problem, deletion);
        EXPECT_EQ(ScriptAnswer::ofDeletion(result, "refused").accepted, deletion.isEmpty());
    }
}

} // namespace
} // namespace tessarune::test
