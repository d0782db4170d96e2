#pragma once

#include "platform/Living.h"
#include "platform/Value.h"

#include <functional>
#include <memory>

namespace tessarune {

class RemotingClient;
struct Platform;
struct RemotingAnswer;

/// What the core must know of the calls that go wrong on their way.
class ServiceWatcher {
public:
    /// No answer came, or none that a gateway would give.
    virtual void serviceUnreachable() = 0;

protected:
    ~ServiceWatcher() = default;
};

/// The player's only client of the central service. Calls reach it in the order made, and none is retried.
///
/// A gateway whose certificate is refused, or that answers an HTTP error or bytes that are not AMF, counts as
/// unreachable. Unlike an outage, nothing will mend it by itself, so it is said at error level each time, and in an
/// alert at the first of a run: the next alert waits until the service has answered.
class ServiceCaller : public Living<ServiceCaller> {
public:
    using Answered = std::function<void(const Value& answer)>;

    ServiceCaller(const Platform& platform, ServiceWatcher& watcher);
    /// Calls on their way are abandoned: none of their handlers runs.
    ~ServiceCaller();

    const QString& gatewayURL() const { return gatewayURL_; }
    /// To be set before the first call, which opens the one connection of the run.
    void setGatewayURL(const QString& address) { gatewayURL_ = address; }

    /// Calls `method` ("service.method") and returns at once. When no result comes, the user and the core are told
    /// here, and `lost` runs in place of `answered`. Throws while there is no gateway address.
    void callService(const QString& method, const ValueList& arguments, Answered answered,
                     std::function<void()> lost = {});

    /// Whether the answer's `code` is "OK". Anything else is shown in one alert.
    bool checkError(const Value& answer) const;

private:
    void reportLost(const RemotingAnswer& answer);
    void reportBrokenGateway(const QString& code, const RemotingAnswer& answer);

    const Platform& platform_;
    ServiceWatcher& watcher_;
    QString gatewayURL_;
    std::unique_ptr<RemotingClient> connection_;
    /// Since the service last answered.
    bool brokenGatewayShown_ = false;
};

} // namespace tessarune
