/*
 * Turns the outcome of a request to an upload or delete script into a verdict, looking at the
 * transport first and at the script's JSON `code` after.
 */
#include "helpers/ScriptAnswer.h"

#include "platform/Json.h"
#include "platform/http/HttpTransfer.h"

namespace tessarune {
namespace {

Record membersOf(const HttpResult& result) {
    return Json::read(result.body).value_or(Value()).toRecord();
}

} // namespace

ScriptAnswer ScriptAnswer::ofUpload(const HttpResult& result) {
    if (result.outcome == HttpResult::Outcome::FileError || result.outcome == HttpResult::Outcome::BadAddress)
        return {.problem = "Impossible d'envoyer le fichier."};
    if (!result.ok())
        return {.problem = result.error};
    // Only a body that does not parse is `unreadable`; valid JSON without a `code` goes on to the
    // general error text below.
    if (!Json::read(result.body))
        return {.problem = "The upload script's answer is not JSON", .unreadable = true};
    const Record answer = membersOf(result);
    if (!answer["code"].isNone() && answer["code"] != Value("ERR"))
        return {.accepted = true, .fields = answer};
    const QString details = answer["code"].isNone() ? QString() : QString(answer["details"].toText());
    return {.problem = details.isEmpty() ? "Unknow upload error" : details};
}

ScriptAnswer ScriptAnswer::ofDeletion(const HttpResult& result, const QString& refusal) {
    if (!result.ok())
        return {.problem = result.error};
    const Record answer = membersOf(result);
    // A body that is not JSON yields no members, hence no `code`, and so ends here too.
    if (answer["code"] != Value("OK"))
        return {.problem = refusal};
    return {.accepted = true, .fields = answer};
}

QString randValue(double draw) {
    // A draw of 0.00001 becomes "0.0000100000000000".
    return QString::number(draw, 'f', 16);
}

} // namespace tessarune
