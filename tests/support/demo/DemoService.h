#pragma once

#include "demo/DemoShop.h"
#include "demo/Gateway.h"
#include "demo/data/Catalogue.h"
#include "demo/data/Database.h"
#include "demo/net/HttpServer.h"
#include "platform/settings/Settings.h"

#include <QDate>
#include <QProcessEnvironment>

#include <memory>

namespace tessarune::demo {
class Broker;
} // namespace tessarune::demo

namespace tessarune::test {

/// The stand-in service in this process, on free ports, with a fresh demo shop (see demo/README.md). It runs on threads
/// of its own and needs no event loop; its random choices are the same at every run.
///
///     DemoService service;
///     service.setAccount({{"CCC_BASIC_HORAIRES", "09:00,19:00"}});
///     service.refuse("delCCVol");
///     ... a player built with service.settings() logs in as demo::DemoShop::LOGIN ...
///     EXPECT_EQ(service.calls("delCCVol").last().arguments, ValueList{11001});
///
/// Methods are named without the service's name, paths without a leading "/" and unescaped. An empty method or path
/// stands for all of them. What is made to go wrong does so until it is restored.
class DemoService {
public:
    /// `today` is the day from which the shop's dated grid, groups and campaign are counted.
    explicit DemoService(QDate today = {2026, 3, 2});
    ~DemoService();

    /// Settings for a player: this service, the broker's port, an empty storage folder of its own, the null output.
    const Settings& settings() const;
    /// This process's environment with the same settings, for the real binary.
    QProcessEnvironment environment() const;
    /// Starts Mosquitto at first use. Until then its port refuses connections.
    demo::Broker& broker();

    // The data

    const demo::Catalogue& catalogue() const;
    /// A copy of the tables as they are now.
    demo::Database database() const;
    void edit(const std::function<void(demo::Database&)>& change);
    /// The demo shop's row of `accounts`.
    Record account() const;
    void setAccount(const Record& columns);
    /// Leaves the demo shop nothing but music at full master volume: no time signal, broadcast slots of messages,
    /// announcements, volume points or remote control.
    void musicOnly();
    /// Calls a method directly, unrecorded and undisturbed.
    Record call(const QString& method, const ValueList& arguments = {});

    // What was received

    QList<demo::RemoteCall> calls(const QString& method = {}) const;
    /// The names of the methods called, in order.
    QStringList methods() const;
    /// The web requests whose path starts so.
    QList<demo::HttpRequest> requests(const QString& path = {}) const;
    void forgetReceived();
    /// Switched off, a long run takes no more memory than a short one.
    void setRecording(bool on);

    // The gateway. A call that is answered by any of these but `amend`, `stall` and `cut` has no effect.

    void answer(const QString& method, const Value& result);
    /// Changes the real answer. `change` runs on a thread of the server.
    void amend(const QString& method, const std::function<void(Record& answer)>& change);
    void refuse(const QString& method, const QString& description = "Refused for the test");
    void fault(const QString& method, const QString& reason = "Fault for the test");
    /// Answers with an HTML page and the status 200.
    void answerNotAmf(const QString& method);
    /// Answers with an error page and that status, as a proxy in front of a broken gateway does.
    void answerStatus(const QString& method, int status);
    /// Keeps calls waiting until `release`.
    void stall(const QString& method);
    /// Drops the connection half-way through the answer.
    void cut(const QString& method);
    /// Sends the head of each answer at once, then its body a byte at each `beat`, until `release`.
    void trickle(const QString& method);
    void restore(const QString& method);

    // The web server. A path stands for all the paths that start with it, except in `serve`.

    /// Adds a file, or replaces a file or script; returns its address.
    QString serve(const QString& path, const QByteArray& content, int status = 200);
    /// The same for a file of any size, made up as it is sent.
    QString serveGenerated(const QString& path, qint64 size);
    /// Makes the update feed name another version; returns the package's address.
    QString offerUpdate(const QString& version, const QByteArray& package = "package");
    /// Answers with an error page; with the status 200, as some proxies do.
    void failPath(const QString& path, int status = 404);
    /// Sends `afterBytes` of the body (with 0, not even the headers), then waits until `release`.
    void stallPath(const QString& path, qint64 afterBytes = 0);
    /// Sends `afterBytes` of the body, then a byte at each `beat`, until `release`.
    void tricklePath(const QString& path, qint64 afterBytes = 0);
    /// Drops the connection after `afterBytes` of the body; half-way by default.
    void cutPath(const QString& path, std::optional<qint64> afterBytes = {});
    void restorePath(const QString& path);

    // Both

    /// How many calls and transfers are being kept waiting.
    int stalled() const;
    /// Lets every trickle send one more byte. A test that trickles calls it at the pace it wants, on its clock.
    void beat();
    /// Lets what was stalled or trickles go on, and stalls nothing more.
    void release();
    /// Releases, and ends every disturbance and replaced answer. Served files stay.
    void restoreAll();
    /// Both servers drop their connections and refuse new ones. The broker is not affected.
    void goAway();
    /// On the same ports, with the same state.
    void comeBack();
    demo::HttpServer& gatewayServer();
    demo::HttpServer& webServer();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace tessarune::test
