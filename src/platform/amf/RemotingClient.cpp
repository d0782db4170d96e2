/*
 * Queues remoting calls, posts them to the gateway one after another and turns each HTTP result
 * into an answer. The front of the queue is the call in flight, so a queue that is not empty means
 * a transfer is running. When its result comes, the entry leaves the queue, the next one is sent,
 * and only then does the handler run.
 */
#include "platform/amf/RemotingClient.h"

#include "platform/http/Address.h"
#include "platform/http/HttpClient.h"

namespace tessarune {
namespace {

/// The whole configuration of a large account is a few hundred kilobytes: seconds over a slow shop line.
const HttpLimits LIMITS{.silence = 30s, .stride = 32 << 10, .deadline = 60s, .documentSize = 16 << 20};

RemotingAnswer answerOf(const HttpResult& result) {
    using enum RemotingAnswer::Outcome;
    const QString notAmf = "not an AMF answer: ";
    switch (result.outcome) {
    case HttpResult::Outcome::Success: {
        RemotingAnswer answer = readRemotingAnswer(result.body);
        // Only this outcome takes the prefix; results and faults pass through as they were read.
        if (answer.outcome == NotAmf)
            answer.error.prepend(notAmf);
        return answer;
    }
    case HttpResult::Outcome::TooLarge:
        return {NotAmf, {}, notAmf + result.error};
    case HttpResult::Outcome::ErrorStatus:
        return {Rejected, {}, QString("HTTP %1").arg(result.status)};
    case HttpResult::Outcome::Untrusted:
        return {Rejected, {}, result.error};
    case HttpResult::Outcome::BadAddress:
        return {Unreachable, {}, "The gateway has no https address"};
    default:
        return {Unreachable, {}, result.error};
    }
}

} // namespace

// An address with another scheme, such as http, is kept as an empty string, so no post ever bears
// it.
RemotingClient::RemotingClient(HttpClient& http, const QString& gatewayUrl)
    : http_(http), gatewayUrl_(urlOfAddress(gatewayUrl).scheme() == "https" ? gatewayUrl : QString()) {}

void RemotingClient::call(const QString& method, const ValueList& arguments, Handler handler) {
    calls_.push_back({writeRemotingRequest(method, arguments), std::move(handler)});
    // A size of 1 means nothing was in flight. A second call makes it 2 and waits for answerFirst
    // to send it.
    if (calls_.size() == 1)
        sendFirst();
}

void RemotingClient::sendFirst() {
    transfer_ = http_.post(
        gatewayUrl_, "application/x-amf", calls_.front().request,
        [this](const HttpResult& result) { answerFirst(result); }, LIMITS);
}

void RemotingClient::answerFirst(const HttpResult& result) {
    // The handler moves to a local because pop_front destroys its entry, and because it must live
    // on if it destroys this client. No member may be touched after it has run.
    const Handler handler = std::move(calls_.front().handler);
    calls_.pop_front();
    // The queue moves on first: the handler may throw, or destroy this client.
    if (!calls_.empty())
        sendFirst();
    handler(answerOf(result));
}

} // namespace tessarune
