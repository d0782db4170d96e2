/*
 * Builds a complete player around a simulated clock and drives it for tests. What must outlive a
 * player (the clock, the service, the settings and the list of heard entries) belongs to the shop,
 * while the device, network client, sound card and engine belong to a run that `restart` replaces.
 * Entries reach the list through a core event, and the waiting methods advance the clock until the
 * list or the time is as wanted. The accessors look through the current run, so they must be
 * called again after a restart.
 */
#include "support/rig/Shop.h"

#include "controllers/PointerSource.h"
#include "platform/http/HttpClient.h"
#include "support/Files.h"
#include "support/Mp3Files.h"

#include <filesystem>

namespace tessarune::test {
namespace {

// Must run before the login, which would otherwise fetch these pictures. The copy throws if a
// source folder is absent or a target file already exists.
void cachePictures(DemoService& service, const QString& storage) {
    const QString cache = storage + "/sorvane/medias/";
    QDir().mkpath(cache);
    for (const char* set : {"suggestions", "ruzizilists", "ambiances", "gridmodels"}) {
        std::filesystem::copy((service.catalogue().filePath("web/medias/sorvane/") + set).toStdString(),
                              (cache + set).toStdString(), std::filesystem::copy_options::recursive);
    }
    // The version of a device whose stores are empty.
    service.serve("medias/sorvane/medias_descriptor.txt", "version=0\n");
}

} // namespace

/// One run of the player, from its launch to its exit.
struct Shop::Run final : PointerSource {
    explicit Run(Shop& shop)
        : device(shop.clock, shop.settings), http(shop.clock, shop.settings.caFile),
          card(shop.clock, http, shop.soundMode_) {
        engine.setPointer(this);
        hearing = engine.core().listen(RadioEvents::PLAYER_LOAD_SOUND, [&shop](const QueueItem& entry) {
            shop.heard.append({entry, shop.clock.now()});
        });
    }

    QPoint position() const override { return pointer; }
    quint64 presses() const override { return taps; }

    // Members are built in this order and destroyed in reverse: `platform` joins the device,
    // client and card, the engine is built on it, and `hearing` goes first, before the engine
    // whose core it listens to.
    TestPlatform device;
    HttpClient http;
    SimulatedSoundCard card;
    const Platform platform = device.with(http, card);
    Engine engine{platform};
    QPoint pointer;
    quint64 taps = 0;
    Subscription hearing;
};

// The run comes last because its constructor reads the clock, the settings and the sound mode,
// which are declared before it.
Shop::Shop(const ShopOptions& options)
    : clock(localTime(options.start), options.seed), service(clock.now().date()), settings(service.settings()),
      soundMode_(options.sound), run_(std::make_unique<Run>(*this)) {
    if (options.picturesCached)
        cachePictures(service, settings.storage);
}

Shop::~Shop() = default;

void Shop::start() {
    if (core().isCoreStarted)
        return;
    core().version = device().runtime.version();
    core().restoreLangue();
    core().startCore();
}

void Shop::logIn(const QString& login, const QString& password) {
    start();
    core().tryLogin(login, password);
    settle();
}

void Shop::playMusic() {
    logIn();
    showPlayer();
    nextHeard(10s);
    clock.advance(200ms);
}

void Shop::giveFallbackMusic() {
    SharedList<QueueItem> music;
    for (const QString label : {"A", "B"}) {
        const QString path = settings.storage + "/mp3_secours/Lounge/" + label + ".mp3";
        writeFile(path, silentMp3(20s));
        music.append(std::make_shared<QueueItem>(
            QueueItem{label, QUrl::fromLocalFile(path).toString(), 5, QueueItem::TYPE_MP3}));
    }
    core().secoursQueueList.assign(music);
}

// The former run is destroyed first; assigning a new one directly would have two players alive on
// the same storage.
void Shop::restart() {
    run_.reset();
    run_ = std::make_unique<Run>(*this);
}

// The extra 50 ms take the clock just past the second. At 10:20:00, "10:30" gives today at
// 10:30:00.050, and "09:00" gives tomorrow at 09:00:00.050. Text that is not a time fails the test
// and leaves the clock alone.
void Shop::advanceTo(const QString& time) {
    const QDateTime now = clock.now();
    const QTime wanted = QTime::fromString(time, Qt::ISODate).addMSecs(50);
    ASSERT_TRUE(wanted.isValid()) << time.toStdString();
    clock.advanceTo({now.date().addDays(wanted < now.time() ? 1 : 0), wanted});
}

// Only entries added after the call count. If several arrive together, the first is returned; at
// the limit the test fails and an empty entry comes back.
Shop::Heard Shop::nextHeard(Milliseconds limit) {
    const qsizetype before = heard.size();
    if (clock.advanceUntil([&] { return heard.size() > before; }, limit))
        return heard[before];
    ADD_FAILURE() << "Nothing more was heard by " << clock.now().toString().toStdString();
    return {};
}

void Shop::movePointer() {
    run_->pointer += {1, 1};
}

void Shop::tapWherePointerIs() {
    ++run_->taps;
}

Value Shop::lastRequest(const QString& method) const {
    const auto calls = service.calls(method);
    return calls.isEmpty() ? Value() : calls.last().arguments.value(0);
}

Engine& Shop::engine() const {
    return run_->engine;
}

TestPlatform& Shop::device() const {
    return run_->device;
}

SimulatedSoundCard& Shop::card() const {
    return run_->card;
}

const Platform& Shop::platform() const {
    return run_->platform;
}

} // namespace tessarune::test
