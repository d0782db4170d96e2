/*
 * Runs PulseAudio and its tools as child processes, so that tests can play and record real
 * streams. The server listens on a socket in its own temporary folder, and `pactl` controls it
 * through that address. A recorder lets `parec` write the raw samples of a sink's monitor to a
 * file, whose size gives the length and whose contents give the recording. Everything depends on
 * the server answering, which start() waits for.
 */
#include "support/PulseServer.h"

#include "platform/audio/MixFormat.h"
#include "support/Files.h"
#include "support/Testing.h"

#include <QFileInfo>

#include <sys/prctl.h>

#include <csignal>

namespace tessarune::test {
namespace {

// Without rewinds the sink works in short blocks, and its monitor gives exactly what was played.
constexpr char SINK[] = "module-null-sink sink_name=out format=float32le rate=44100 norewinds=1";
// One sample for each channel; it must agree with the format and channels that `parec` is given.
constexpr qsizetype TICK_BYTES = sizeof(float) * MIX_CHANNELS;

void launch(QProcess& process, const QProcessEnvironment& environment, const QString& program,
            const QStringList& arguments) {
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child before the program does. The kernel then kills the child when the thread
    // that started it ends, so a crashed test leaves no server behind.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("Cannot start " + program.toStdString());
}

// Waits as well, so that the process is gone on return and can be started again.
void end(QProcess& process) {
    process.kill();
    process.waitForFinished();
}

} // namespace

PulseServer::PulseServer(Start start) {
    if (start == Now)
        this->start();
}

PulseServer::~PulseServer() {
    end(process_);
}

PulseServer& PulseServer::ofThisProcess(Start start) {
    static PulseServer server(start);
    // Set even when the server is to start later: the address is known beforehand.
    qputenv("PULSE_SERVER", server.address().toUtf8());
    return server;
}

void PulseServer::start() {
    // The server looks for its configuration and runtime files in these folders, so it gets the
    // temporary one instead of the user's.
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(folder, folder_.path());
    const QString socket = "module-native-protocol-unix auth-anonymous=1 socket=" + folder_.filePath("socket");
    launch(process_, environment, "pulseaudio",
           {"-n", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm", "-L", SINK, "-L", socket});
    // A new server loads the sink again, even if it was unplugged before stop().
    plugged_ = true;
    if (!waitUntil([this] { return control({"info"}); }))
        throw std::runtime_error("PulseAudio did not start");
}

void PulseServer::stop() {
    end(process_);
}

QProcessEnvironment PulseServer::playingHere(QProcessEnvironment environment) const {
    environment.insert("PULSE_SERVER", address());
    environment.remove("TESSARUNE_AUDIO_OUT");
    return environment;
}

void PulseServer::setPlugged(bool plugged) {
    // Without a change there is nothing to do; loading twice would add a second sink.
    if (std::exchange(plugged_, plugged) == plugged)
        return;
    // Unloading by module name takes away every null sink, those of addDevice() included; plugging
    // in brings back only "out".
    EXPECT_TRUE(plugged ? control(QString("load-module %1").arg(SINK).split(' '))
                        : control({"unload-module", "module-null-sink"}));
}

int PulseServer::streams() const {
    QProcess pactl;
    launch(pactl, playingHere(QProcessEnvironment::systemEnvironment()), "pactl", {"list", "short", "sink-inputs"});
    // Throws, so that a failed call is not taken for 0 streams.
    if (!pactl.waitForFinished() || pactl.exitCode() != 0)
        throw std::runtime_error("pactl did not list the streams");
    return int(pactl.readAllStandardOutput().count('\n'));
}

void PulseServer::addDevice(const QString& name) {
    // The name goes in before the split at spaces, so it must not contain any.
    EXPECT_TRUE(control(QString("load-module %1").arg(SINK).replace("sink_name=out", "sink_name=" + name).split(' ')));
}

void PulseServer::setDefaultDevice(const QString& name) {
    EXPECT_TRUE(control({"set-default-sink", name}));
}

bool PulseServer::control(const QStringList& arguments) const {
    QProcess pactl;
    launch(pactl, playingHere(QProcessEnvironment::systemEnvironment()), "pactl", arguments);
    return pactl.waitForFinished() && pactl.exitCode() == 0;
}

PulseRecorder::PulseRecorder(const PulseServer& server, const QString& device) {
    // The output file has to be set before the process starts.
    process_.setStandardOutputFile(path());
    launch(
        process_, server.playingHere(QProcessEnvironment::systemEnvironment()), "parec",
        {"--device=" + device + ".monitor", "--format=float32le", "--rate=44100", "--channels=2", "--latency-msec=50"});
    // From here on, whatever is played is recorded.
    if (!waitUntil([this] { return length() > 0ms; }))
        throw std::runtime_error("The recording did not start");
}

PulseRecorder::~PulseRecorder() {
    end(process_);
}

Milliseconds PulseRecorder::length() const {
    // A tick still being written is not counted. At 8 bytes a tick, 352800 bytes are 44100 ticks,
    // one second.
    return std::chrono::floor<Milliseconds>(MixTicks(QFileInfo(path()).size() / TICK_BYTES));
}

Recording PulseRecorder::recording() const {
    const QByteArray bytes = readFile(path());
    // Whole ticks only, since the file may end in the middle of one while `parec` writes.
    std::vector<float> samples(bytes.size() / TICK_BYTES * MIX_CHANNELS);
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    Recording recording;
    recording.append(samples);
    return recording;
}

Recording PulseRecorder::listen(Milliseconds more) const {
    std::optional<Milliseconds> first;
    Milliseconds searched{};
    const bool heard = waitUntil(
        [&] {
            // Searches only what is new, once more than 500 ms of it has come. A sound 200 ms into
            // news that begins at 1000 ms sets `first` to 1200 ms; with 2 s more wanted, the wait
            // ends at 3200 ms.
            if (!first && length() > searched + 500ms) {
                const Recording news = recording().since(searched);
                if (const auto sound = news.firstSound())
                    first = searched + *sound;
                searched += news.length();
            }
            return first && length() >= *first + more;
        },
        60s + more);
    return heard ? recording().since(*first) : Recording();
}

} // namespace tessarune::test
