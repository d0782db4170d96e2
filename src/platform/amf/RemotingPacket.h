#pragma once

#include "platform/Value.h"

#include <QByteArray>

namespace tessarune {

/// How a remote call ended.
struct RemotingAnswer {
    enum class Outcome {
        Result,
        /// The service reports an error: `value` has "faultCode", "faultString" and "faultDetail".
        Fault,
        /// No whole answer came: no connection, a cut, a silence.
        Unreachable,
        /// Something is there but is no gateway that can be used: its certificate was refused, or it answered an HTTP
        /// error status.
        Rejected,
        /// An answer came, but it is not AMF.
        NotAmf
    };

    Outcome outcome = Outcome::Result;
    Value value;
    /// Why no result came, in English: "certificate refused: …", "HTTP 502", "not an AMF answer: …".
    QString error;
};

/// The HTTP body that calls `method` ("service.method").
QByteArray writeRemotingRequest(const QString& method, const ValueList& arguments);

/// What an HTTP body answers to such a request: a result, a fault or not AMF.
RemotingAnswer readRemotingAnswer(const QByteArray& body);

} // namespace tessarune
