#pragma once

#include "platform/Value.h"

namespace tessarune {

struct HttpResult;

/// The form field in which the web server's upload scripts look for the file.
inline constexpr char UPLOAD_FIELD[] = "Filedata";

/// What became of a request to one of the web server's upload and delete scripts.
struct ScriptAnswer {
    /// An upload is accepted under any `code` but "ERR", whose `details` are then the problem. An answer that is not
    /// JSON at all is `unreadable`.
    static ScriptAnswer ofUpload(const HttpResult& result);
    /// A deletion is accepted under the `code` "OK" alone; `refusal` is the problem for any other answer.
    static ScriptAnswer ofDeletion(const HttpResult& result, const QString& refusal);

    bool accepted = false;
    /// The text of the alert, when the request was not accepted.
    QString problem;
    /// The script answered something else than JSON: a fault of the web server rather than a refusal, which the
    /// player reports as an error that nothing handled.
    bool unreadable = false;
    /// The members of an accepted answer.
    Record fields;
};

/// A draw as the `rand` value that keeps a script's address out of caches: decimal, never with an exponent.
QString randValue(double draw);

} // namespace tessarune
