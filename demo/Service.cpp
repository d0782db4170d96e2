/*
 * Answers a player's gateway calls and web requests from one database in memory. A call goes from
 * serveGateway() through answer() and edit() to the method that methodFor() finds by name, while a
 * web request is served from a snapshot. The mutex guards the database, the last stored state and
 * the random generator, because requests arrive on the servers' threads. With `keepsState`,
 * changed tables are saved as JSON, and load() reads them back before the servers start.
 */
#include "demo/Service.h"

#include "demo/DemoShop.h"
#include "demo/Files.h"
#include "demo/data/Seed.h"
#include "demo/methods/Methods.h"
#include "platform/Json.h"

#include <QFile>

namespace tessarune::demo {
namespace {

constexpr char GATEWAY_PATH[] = "amfphpv2/gateway.php";
constexpr char DATABASE_FILE[] = "/database.json";

const Method& methodFor(const RemoteCall& call) {
    // Built once, on the first call, and static because the caller keeps a reference into it. An
    // unknown name, another service or a wrong number of arguments throws, which serveGateway()
    // turns into a fault.
    static const Methods METHODS = accountMethods() + accountToolMethods() + ambianceMethods() + gridMethods() +
                                   messageMethods() + playlistMethods() + pubMethods() + ruziziMethods() +
                                   searchMethods() + volumeMethods();
    const auto method = std::ranges::find(METHODS, call.method, &Method::name);
    if (call.service != SERVICE_NAME || method == METHODS.end())
        throw std::invalid_argument(QString("Method %1 not found on %2").arg(call.method, call.service).toStdString());
    if (call.arguments.size() != method->argumentCount)
        throw std::invalid_argument("Invalid number of parameters for method " + call.method.toStdString());
    return *method;
}

QString hostAndPort(const Endpoint& endpoint) {
    return endpoint.isSet() ? QString("%1:%2").arg(endpoint.host).arg(endpoint.port) : QString();
}

} // namespace

// The order of the members matters: `webSite_` takes its address from webHost(), which asks
// `webServer_` for its port, so that server must be built first.
Service::Service(const Options& options)
    : options_(options), certificate_(Certificate::inFolder(options.folder)), catalogue_(options.mediaFolder),
      gatewayServer_(certificate_, std::bind_front(&Service::serveGateway, this)),
      webServer_(std::nullopt, std::bind_front(&Service::serveWeb, this)),
      webSite_(catalogue_, options.folder + "/uploads", "http://" + webHost() + '/'), random_(options.randomSeed) {
    // No server thread runs yet, so load() needs no lock, and the first request finds a filled
    // database.
    load();
    gatewayServer_.start();
    webServer_.start();
}

Service::~Service() {
    // Requests use the web site, the database and the mutex, which are declared after the servers
    // and so destroyed before them. The servers therefore have to stop here.
    gatewayServer_.stop();
    webServer_.stop();
}

Settings Service::playerSettings() const {
    const QString web = "http://" + webHost();
    return {.serviceHost = {LOOPBACK, gatewayServer_.port()},
            .urlWeb = web + '/',
            .mediaDomain = ".0.0.1",
            .updateUrl = web,
            .remoteUrl = web,
            .helpHost = webHost(),
            .supportEmail = "support@tessarune.example",
            .supportPhone = "01 99 00 12 34",
            .caFile = certificate_.certificateFile,
            .hashKey = DemoShop::HASH_KEY,
            .uploadCode = DemoShop::UPLOAD_CODE,
            .consoleCode = DemoShop::CONSOLE_CODE,
            .resetKey = "*7,37,11,#2"};
}

Database Service::database() const {
    const std::lock_guard lock(mutex_);
    return database_;
}

void Service::edit(const std::function<void(Database&)>& change) {
    const std::lock_guard lock(mutex_);
    // The change works on a copy, so an exception drops it whole. It must not call database() or
    // edit() itself: the mutex is held and not recursive.
    Database draft = database_;
    change(draft);
    database_ = draft;
    store();
}

Record Service::answer(const RemoteCall& call) {
    const Method& method = methodFor(call);
    try {
        Record members;
        // Even a call that only reads runs inside edit(), so calls go one at a time. A Refusal
        // leaves edit() before the draft is kept, and becomes an ERR record instead of a fault.
        edit([&](Database& db) {
            Context context{db, catalogue_, webHost(), random_};
            members = method.run(context, call.arguments);
        });
        return joined({{"code", "OK"}}, members);
    } catch (const Refusal& refused) {
        return refusal(call, refused.description);
    }
}

HttpResponse Service::serveGateway(const HttpRequest& request) {
    if (request.path != GATEWAY_PATH)
        return HttpResponse::errorPage(404);
    const std::optional<RemoteCall> call = RemoteCall::read(request);
    if (!call)
        return HttpResponse::bytes("<html><body>This gateway speaks AMF.</body></html>\n", "text/html");
    // Refers to locals of this request, so an interceptor may call it only before onCall()
    // returns.
    const auto proceed = [&] {
        try {
            return call->result(answer(*call));
        } catch (const std::exception& error) {
            return call->fault(error.what());
        }
    };
    return options_.interceptor ? options_.interceptor->onCall(*call, request, proceed) : proceed();
}

HttpResponse Service::serveWeb(const HttpRequest& request) {
    const auto proceed = [&] { return webSite_.serve(request, database()); };
    return options_.interceptor ? options_.interceptor->onWebRequest(request, proceed) : proceed();
}

QString Service::webHost() const {
    return hostAndPort({LOOPBACK, webServer_.port()});
}

void Service::load() {
    const QString file = options_.folder + DATABASE_FILE;
    if (!options_.keepsState || !QFile::exists(file)) {
        database_ = seedDatabase(catalogue_, options_.today);
        webSite_.seedUploads(database_);
        return store();
    }
    const std::optional<Value> tables = Json::read(readFile(file));
    if (!tables)
        throw std::runtime_error(file.toStdString() + " is damaged: delete it to start afresh");
    // The file keys each table by its prefix, so prefixes must stay unique, and unchanged for
    // existing files to load.
    for (Table* table : database_.tables())
        table->restore((*tables)[table->prefix()]);
}

void Service::store() {
    if (!options_.keepsState)
        return;
    Record tables;
    for (const Table* table : database_.tables())
        tables.set(table->prefix(), table->snapshot());
    // Calls that changed nothing get here too; the comparison spares them the write.
    if (stored_ != tables)
        writeFile(options_.folder + DATABASE_FILE, Json::write(tables));
    stored_ = tables;
}

QStringList playerEnvironment(const Settings& settings) {
    const std::pair<const char*, QString> values[] = {
        {"SERVICE_HOST", hostAndPort(settings.serviceHost)},
        {"URL_WEB", settings.urlWeb},
        {"MEDIA_DOMAIN", settings.mediaDomain},
        {"BROKER_HOST", hostAndPort(settings.brokerHost)},
        {"UPDATE_URL", settings.updateUrl},
        {"REMOTE_URL", settings.remoteUrl},
        {"HELP_HOST", settings.helpHost},
        {"SUPPORT_EMAIL", settings.supportEmail},
        {"SUPPORT_PHONE", settings.supportPhone},
        {"CA_FILE", settings.caFile},
        {"STORAGE", settings.storage},
        {"AUDIO_OUT", settings.nullAudio ? "null" : ""},
        {"HASH_KEY", settings.hashKey},
        {"UPLOAD_CODE", settings.uploadCode},
        {"CONSOLE_CODE", settings.consoleCode},
        {"RESET_KEY", settings.resetKey},
    };
    QStringList variables;
    for (const auto& [name, value] : values) {
        // Unset values are left out: without a broker, hostAndPort() gives an empty text and no
        // TESSARUNE_BROKER_HOST appears.
        if (!value.isEmpty())
            variables.append(QString("TESSARUNE_%1=%2").arg(name, value));
    }
    return variables;
}

} // namespace tessarune::demo
