/*
 * Runs the demo service inside the test process and bends its behaviour through rules in one
 * shared state, reached through `with`. A test's call stores a rule under a method or path; the
 * interceptor given to the service holds these rules. A rule either makes up a response or calls
 * `proceed` for the real one and alters how its body is read. Those that wait follow two counters:
 * `epoch`, raised by a release, and `beat`, which lets a trickle send one more byte.
 */
#include "support/demo/DemoService.h"

#include "demo/net/Broker.h"
#include "support/Paths.h"
#include "support/demo/Disturbances.h"

namespace tessarune::test {
namespace {

using namespace demo;
using State = Disturbances::State;
using Proceed = Interceptor::Proceed;

/// The response up to `length` bytes; there, `goesOn` decides between the rest and a dropped connection.
HttpResponse interrupted(HttpResponse response, qint64 length, const std::function<bool()>& goesOn) {
    // With a length of 100, a read at 60 for 64 bytes is cut to 40, so the next one starts exactly
    // at 100 and has to ask `goesOn`. The response keeps its full size, so an empty array there
    // leaves the body incomplete.
    response.read = [read = response.read, length, goesOn](qint64 offset, qint64 limit) {
        if (offset < length)
            return read(offset, std::min(limit, length - offset));
        return goesOn() ? read(offset, limit) : QByteArray();
    };
    return response;
}

// Without a length it is half the size, rounded down: a body of 7 bytes ends after 3.
HttpResponse cutShort(const HttpResponse& response, std::optional<qint64> length = {}) {
    return interrupted(response, length.value_or(response.size / 2), [] { return false; });
}

} // namespace

struct DemoService::Parts {
    explicit Parts(QDate today)
        : service({.folder = folder.filePath("service"),
                   .mediaFolder = buildPath("demo-media"),
                   .keepsState = false,
                   .today = today,
                   .randomSeed = 1,
                   .interceptor = &disturbances}),
          settings(service.playerSettings()) {
        settings.brokerHost = {LOOPBACK, brokerPort.number()};
        settings.storage = folder.filePath("storage");
        settings.nullAudio = true;
        QDir().mkpath(settings.storage);
    }

    void onCall(const QString& method, const Disturbances::CallRule& rule) {
        // There is one rule to a method, so a later one replaces the earlier: `stall` after
        // `amend` drops the amendment.
        disturbances.with([&](State& state) { state.callRules[method] = rule; });
    }

    void onPath(const QString& path, const Disturbances::PathRule& rule) {
        disturbances.with([&](State& state) { state.pathRules[path] = rule; });
    }

    QString serve(const QString& path, const HttpResponse& file) {
        disturbances.with([&](State& state) { state.files[path] = file; });
        // The file is stored under the plain path and the address is escaped: "music/a b.mp3" is
        // fetched as "music/a%20b.mp3". The slash is exempt, so folders stay folders.
        return settings.urlWeb + QUrl::toPercentEncoding(path, "/");
    }

    /// From `from` on, the response a byte at each beat until the next release, and the rest at once after it.
    HttpResponse trickled(HttpResponse response, qint64 from, std::stop_token stopping) {
        // Both counters are read in one step and anew for each response. Unlike a stall, whose
        // epoch is fixed with its rule, a response begun after a release therefore trickles again
        // while the rule stands.
        const auto [epoch, beat] = disturbances.with([](State& state) { return std::pair(state.epoch, state.beat); });
        // The shared pointer lets the count last from one read to the next, and copies of the
        // response share it.
        response.read = [this, read = response.read, from, epoch, beat = std::make_shared<int>(beat),
                         stopping](qint64 offset, qint64 limit) {
            if (offset < from)
                return read(offset, std::min(limit, from - offset));
            switch (disturbances.awaitBeat(epoch, *beat, stopping)) {
            case Disturbances::Pace::OneByte:
                return read(offset, 1);
            case Disturbances::Pace::Released:
                return read(offset, limit);
            // A stop ends the wait with the empty array below, so that no thread stays held here.
            case Disturbances::Pace::Stopped:
                break;
            }
            return QByteArray();
        };
        return response;
    }

    /// Waits for the next release, and never again once that has come.
    auto gate() {
        // Read when the rule is made, not when a call arrives. A rule made at epoch 3 holds its
        // calls until the epoch is 4; later calls pass at once, although the rule is still stored.
        const int epoch = disturbances.with([](State& state) { return state.epoch; });
        return [this, epoch](std::stop_token stopping) { return disturbances.stall(epoch, stopping); };
    }

    // The order of the members matters. The service uses the folder and the disturbances, so they
    // are built before it and destroyed after it.
    QTemporaryDir folder;
    Disturbances disturbances;
    Service service;
    // Chosen at once, because the settings must name the port before `broker()` starts anything on
    // it.
    LoopbackPort brokerPort;
    Settings settings;
    std::optional<Broker> broker;
};

DemoService::DemoService(QDate today) : parts_(std::make_unique<Parts>(today)) {}

DemoService::~DemoService() = default;

const Settings& DemoService::settings() const {
    return parts_->settings;
}

QProcessEnvironment DemoService::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : playerEnvironment(settings()))
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    return environment;
}

Broker& DemoService::broker() {
    if (!parts_->broker)
        parts_->broker.emplace(parts_->service.certificate(), parts_->brokerPort.number());
    return *parts_->broker;
}

const Catalogue& DemoService::catalogue() const {
    return parts_->service.catalogue();
}

Database DemoService::database() const {
    return parts_->service.database();
}

void DemoService::edit(const std::function<void(Database&)>& change) {
    parts_->service.edit(change);
}

Record DemoService::account() const {
    return database().accounts.find(DemoShop::ID);
}

void DemoService::setAccount(const Record& columns) {
    edit([&](Database& db) { db.accounts.update(DemoShop::ID, columns); });
}

void DemoService::musicOnly() {
    setAccount({{"CCC_TOP", false}, {"CCC_MQTT_EN", false}});
    edit([](Database& db) {
        for (Table* table : {&db.messageSlots, &db.pubs, &db.pubPeriods, &db.volumePoints})
            table->clear();
    });
}

Record DemoService::call(const QString& method, const ValueList& arguments) {
    return parts_->service.answer({SERVICE_NAME, method, arguments});
}

QList<RemoteCall> DemoService::calls(const QString& method) const {
    // This is a copy, so the filter removes nothing from what was recorded.
    auto calls = parts_->disturbances.with([](State& state) { return state.calls; });
    calls.removeIf([&](const RemoteCall& call) { return !method.isEmpty() && call.method != method; });
    return calls;
}

QStringList DemoService::methods() const {
    QStringList names;
    for (const RemoteCall& call : calls())
        names.append(call.method);
    return names;
}

QList<demo::HttpRequest> DemoService::requests(const QString& path) const {
    auto requests = parts_->disturbances.with([](State& state) { return state.requests; });
    // Every path starts with the empty text, so the default keeps all requests. `calls` compares
    // whole names and has to test for the empty one itself.
    requests.removeIf([&](const auto& request) { return !request.path.startsWith(path); });
    return requests;
}

void DemoService::forgetReceived() {
    parts_->disturbances.with([](State& state) {
        state.calls.clear();
        state.requests.clear();
    });
}

void DemoService::setRecording(bool on) {
    parts_->disturbances.with([&](State& state) { state.recording = on; });
}

void DemoService::answer(const QString& method, const Value& result) {
    // The unnamed parameters are the request and `proceed`. As `proceed` is not called, the
    // service does not carry out the method; `refuse`, `fault` and the error pages work the same
    // way.
    parts_->onCall(method, [=](const RemoteCall& call, auto&&...) { return call.result(result); });
}

void DemoService::amend(const QString& method, const std::function<void(Record&)>& change) {
    // Asks the service itself, because `proceed` gives a finished HTTP response, while `change`
    // needs the record.
    parts_->onCall(method, [&service = parts_->service, change](const RemoteCall& call, auto&&...) {
        Record answer = service.answer(call);
        change(answer);
        return call.result(answer);
    });
}

void DemoService::refuse(const QString& method, const QString& description) {
    parts_->onCall(method, [=](const RemoteCall& call, auto&&...) { return call.result(refusal(call, description)); });
}

void DemoService::fault(const QString& method, const QString& reason) {
    parts_->onCall(method, [=](const RemoteCall& call, auto&&...) { return call.fault(reason); });
}

void DemoService::answerNotAmf(const QString& method) {
    parts_->onCall(method, [](auto&&...) { return HttpResponse::errorPage(200); });
}

void DemoService::answerStatus(const QString& method, int status) {
    parts_->onCall(method, [status](auto&&...) { return HttpResponse::errorPage(status); });
}

void DemoService::stall(const QString& method) {
    // The gate is made now, with the epoch of this moment. The method itself is carried out after
    // the release, when `proceed` is called; if the server stops first, it is not carried out and
    // the answer is 503.
    parts_->onCall(method, [gate = parts_->gate()](const RemoteCall&, const auto& request, const Proceed& proceed) {
        return gate(request.stopping) ? proceed() : HttpResponse::errorPage(503);
    });
}

void DemoService::cut(const QString& method) {
    // `proceed` comes first, so the call has taken effect although its answer is lost on the way.
    parts_->onCall(method, [](const RemoteCall&, const auto&, const Proceed& proceed) { return cutShort(proceed()); });
}

void DemoService::trickle(const QString& method) {
    parts_->onCall(method, [&parts = *parts_](const RemoteCall&, const auto& request, const Proceed& proceed) {
        return parts.trickled(proceed(), 0, request.stopping);
    });
}

void DemoService::restore(const QString& method) {
    parts_->disturbances.with([&](State& state) { state.callRules.remove(method); });
}

QString DemoService::serve(const QString& path, const QByteArray& content, int status) {
    return parts_->serve(path, HttpResponse::bytes(content, contentTypeOf(path), status));
}

QString DemoService::serveGenerated(const QString& path, qint64 size) {
    // The content is made at each read and not stored, so the size costs no memory.
    return parts_->serve(path,
                         {200, contentTypeOf(path), size, [](qint64, qint64 limit) { return QByteArray(limit, 'x'); }});
}

QString DemoService::offerUpdate(const QString& version, const QByteArray& package) {
    // The package is served before the feed names it, so whoever reads the new feed can fetch it.
    const QString address = serve("updates/tq_sorvane_mobile.apk", package);
    serve(UPDATE_FEED, updateFeed(version, address));
    return address;
}

void DemoService::failPath(const QString& path, int status) {
    parts_->onPath(path, [=](auto&&...) { return HttpResponse::errorPage(status); });
}

void DemoService::stallPath(const QString& path, qint64 afterBytes) {
    parts_->onPath(path, [afterBytes, gate = parts_->gate()](const auto& request, const Proceed& proceed) {
        // With 0 the wait comes before `proceed`, so there is no response yet whose headers could
        // be sent. Otherwise the response is begun, and the wait comes when a read reaches
        // `afterBytes`.
        if (afterBytes == 0)
            return gate(request.stopping) ? proceed() : HttpResponse::errorPage(503);
        // Binding the stop token turns the gate into the function without arguments that
        // `interrupted` expects.
        return interrupted(proceed(), afterBytes, std::bind_front(gate, request.stopping));
    });
}

void DemoService::tricklePath(const QString& path, qint64 afterBytes) {
    parts_->onPath(path, [&parts = *parts_, afterBytes](const auto& request, const Proceed& proceed) {
        return parts.trickled(proceed(), afterBytes, request.stopping);
    });
}

void DemoService::cutPath(const QString& path, std::optional<qint64> afterBytes) {
    parts_->onPath(path, [=](const auto&, const Proceed& proceed) { return cutShort(proceed(), afterBytes); });
}

void DemoService::restorePath(const QString& path) {
    parts_->disturbances.with([&](State& state) { state.pathRules.remove(path); });
}

int DemoService::stalled() const {
    return parts_->disturbances.with([](State& state) { return state.stalled; });
}

void DemoService::beat() {
    parts_->disturbances.with([](State& state) { ++state.beat; });
}

void DemoService::release() {
    // What waits with the old number goes on; a stall made after this waits for the next raise.
    parts_->disturbances.with([](State& state) { ++state.epoch; });
}

void DemoService::restoreAll() {
    parts_->disturbances.with([](State& state) {
        state.callRules.clear();
        state.pathRules.clear();
    });
    // Comes after the rules are gone: a response begun between the two steps could otherwise still
    // meet a trickle rule, take the new epoch and wait for a release that has already been.
    release();
}

void DemoService::goAway() {
    gatewayServer().stop();
    webServer().stop();
}

void DemoService::comeBack() {
    gatewayServer().start();
    webServer().start();
}

HttpServer& DemoService::gatewayServer() {
    return parts_->service.gatewayServer();
}

HttpServer& DemoService::webServer() {
    return parts_->service.webServer();
}

} // namespace tessarune::test
