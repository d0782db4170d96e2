#pragma once

#include "demo/Gateway.h"
#include "demo/data/Catalogue.h"
#include "demo/data/Database.h"
#include "demo/net/HttpServer.h"
#include "demo/web/WebSite.h"
#include "platform/settings/Settings.h"

#include <QDate>
#include <QRandomGenerator>

#include <mutex>

namespace tessarune::demo {

/// Stands between the servers and the service, to watch or disturb it. Runs on the servers' threads; `proceed` gives
/// the ordinary response.
class Interceptor {
public:
    using Proceed = std::function<HttpResponse()>;

    virtual ~Interceptor() = default;
    virtual HttpResponse onCall(const RemoteCall& call, const HttpRequest& request, const Proceed& proceed) = 0;
    virtual HttpResponse onWebRequest(const HttpRequest& request, const Proceed& proceed) = 0;
};

/// The stand-in for the central service: an HTTPS gateway and a web server over one database. Serves from its
/// construction on, on threads of its own; its database may be used from any thread.
class Service {
public:
    struct Options {
        /// Holds the certificate, the uploads and the database.
        QString folder;
        /// What the target demo-media generates.
        QString mediaFolder;
        /// Whether the database is written after each change, and read back by the next start.
        bool keepsState = true;
        /// The day from which a new database counts its dates.
        QDate today = QDate::currentDate();
        quint32 randomSeed = QRandomGenerator::system()->generate();
        Interceptor* interceptor = nullptr;
    };

    /// Throws `std::runtime_error` when it cannot start.
    explicit Service(const Options& options);
    ~Service();

    /// What a player needs to use this service; the broker, the storage and the sound output are left unset.
    Settings playerSettings() const;
    const Certificate& certificate() const { return certificate_; }
    const Catalogue& catalogue() const { return catalogue_; }
    HttpServer& gatewayServer() { return gatewayServer_; }
    HttpServer& webServer() { return webServer_; }

    Database database() const;
    /// Changes the database; a change that throws leaves it as it was.
    void edit(const std::function<void(Database&)>& change);

    /// The result of a call, or its refusal. Throws `std::exception` where a gateway would answer with a fault.
    Record answer(const RemoteCall& call);

private:
    HttpResponse serveGateway(const HttpRequest& request);
    HttpResponse serveWeb(const HttpRequest& request);
    QString webHost() const;
    void load();
    void store();

    const Options options_;
    const Certificate certificate_;
    const Catalogue catalogue_;
    HttpServer gatewayServer_;
    HttpServer webServer_;
    const WebSite webSite_;

    mutable std::mutex mutex_;
    Database database_;
    Value stored_;
    QRandomGenerator random_;
};

/// The variables, as "TESSARUNE_…=value", that give a player those of the settings that are set.
QStringList playerEnvironment(const Settings& settings);

} // namespace tessarune::demo
