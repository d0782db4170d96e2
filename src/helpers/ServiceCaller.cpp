/*
 * Sends calls to the central service over one connection and sorts what comes back. A result goes
 * to `answered`; any other outcome runs `lost`, if given, and then `reportLost`, which chooses
 * between an alert, the log and the watcher. `checkError` is a separate step, for a caller that
 * must judge the `code` inside a result.
 */
#include "helpers/ServiceCaller.h"

#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/alerts/BusyCursor.h"
#include "platform/amf/RemotingClient.h"
#include "platform/console/LogChannel.h"

#include <QStringList>

namespace tessarune {
namespace {

constexpr LogChannel LOG("SERVICES");

} // namespace

ServiceCaller::ServiceCaller(const Platform& platform, ServiceWatcher& watcher)
    : platform_(platform), watcher_(watcher) {}

// Defined here, where `RemotingClient` is a complete type, as `unique_ptr` needs in order to
// delete it.
ServiceCaller::~ServiceCaller() = default;

void ServiceCaller::callService(const QString& method, const ValueList& arguments, Answered answered,
                                std::function<void()> lost) {
    // The connection is made at the first call and then kept, so an empty address is noticed only
    // while there is none.
    if (!connection_) {
        if (gatewayURL_.isEmpty())
            throw std::logic_error("Servicaller: please set gateway URL first");
        connection_ = std::make_unique<RemotingClient>(platform_.http, gatewayURL_);
    }
    connection_->call(method, arguments,
                      [this, answered = std::move(answered), lost = std::move(lost)](const RemotingAnswer& answer) {
                          if (answer.outcome == RemotingAnswer::Outcome::Result) {
                              brokenGatewayShown_ = false;
                              answered(answer.value);
                              return;
                          }
                          if (lost)
                              lost();
                          reportLost(answer);
                      });
}

bool ServiceCaller::checkError(const Value& answer) const {
    if (answer["code"] == Value("OK"))
        return true;

    if (answer.isNone()) {
        platform_.alerts.show("Objet NULL retourné");
    } else if (!answer.toRecord().contains("code")) {
        platform_.alerts.show(answer.toText());
    } else {
        QStringList lines;
        for (const char* member : {"code", "description", "query", "error"})
            lines.append(answer[member].toText());
        platform_.alerts.show(lines.join('\n'), "Erreur");
    }
    return false;
}

void ServiceCaller::reportLost(const RemotingAnswer& answer) {
    using enum RemotingAnswer::Outcome;
    platform_.busyCursor.removeAll();
    switch (answer.outcome) {
    case Fault:
        // A fault is still an answer from the service, so it ends the run of broken-gateway
        // answers, and the watcher is not told.
        brokenGatewayShown_ = false;
        platform_.alerts.show("faultCode:" + answer.value["faultCode"].toText() +
                              "\nDetails:" + answer.value["faultDetail"].toText() + '\n');
        return;
    case Rejected:
        return reportBrokenGateway("NetConnection.Call.Failed", answer);
    case NotAmf:
        return reportBrokenGateway("NetConnection.Call.BadVersion", answer);
    case Unreachable:
    case Result: // not lost: here for the compiler
        LOG.warn("NetConnection.Call.Failed No Internet !!");
        LOG.debug(answer.error);
        return watcher_.serviceUnreachable();
    }
}

void ServiceCaller::reportBrokenGateway(const QString& code, const RemotingAnswer& answer) {
    LOG.error(code + ' ' + answer.error);
    // Three bad answers in a row give three log lines and three calls to the watcher, but one
    // alert. Both codes share the flag, and an outage in between does not clear it.
    if (!std::exchange(brokenGatewayShown_, true))
        platform_.alerts.show(code + '\n' + answer.error + '\n' + gatewayURL_ + "\nerror");
    watcher_.serviceUnreachable();
}

} // namespace tessarune
