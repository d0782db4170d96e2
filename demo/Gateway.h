#pragma once

#include "demo/net/Http.h"
#include "platform/Value.h"

namespace tessarune::demo {

inline constexpr char SERVICE_NAME[] = "sorvanev2";

/// One call to the AMF gateway, and the ways in which it can be answered.
struct RemoteCall {
    QString service;
    QString method;
    ValueList arguments;
    QString responseUri;

    /// Nothing when the request is not an AMF call.
    static std::optional<RemoteCall> read(const HttpRequest& request);

    HttpResponse result(const Value& value) const;
    HttpResponse fault(const QString& reason) const;
};

/// The answer by which the service refuses a call.
Record refusal(const RemoteCall& call, const QString& description);

} // namespace tessarune::demo
