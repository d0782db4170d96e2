/*
 * Starts the programs under measurement, turns their output into timed frames and lines, and reads
 * their processor time and memory from /proc. Output arrives through Qt's event loop: read() sorts
 * it into `frames_` and `lines_`, and the waiting and counting methods only look into those two.
 * They therefore see nothing new unless the loop runs, as it does during pause() and the waits.
 * Demo prepares the service that the player talks to and hands its settings on as environment
 * variables.
 */
#include "support/Programs.h"

#include "support/Files.h"
#include "support/Paths.h"
#include "support/ProcessStatus.h"
#include "support/Testing.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace tessarune::bench {

// The condition is never met, so the wait lasts its full time. A plain sleep would leave the
// programs' output unread.
void pause(Milliseconds duration) {
    (void)test::waitUntil([] { return false; }, duration);
}

double milliseconds(Instant::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

Program::Program(const QString& path, const QStringList& arguments, QProcessEnvironment environment,
                 std::optional<QStringList> kept)
    : kept_(std::move(kept)) {
    // These messages are the only source of frames; with `kept` they are not asked for.
    if (!kept_)
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    // read() depends on this stamp: it takes it for a time of the steady clock, comparable with
    // the bench's own moments.
    environment.insert("QT_MESSAGE_PATTERN", "%{time boot} %{message}");
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child before the program itself, so that the kernel kills it even if the bench
    // dies without reaching the destructor.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    QObject::connect(&process_, &QProcess::readyRead, [this] { read(); });
    // Taken before the start, so that launch times include creating the process.
    started_ = std::chrono::steady_clock::now();
    process_.start(path, arguments);
    if (!process_.waitForStarted())
        throw std::runtime_error("Cannot start " + path.toStdString());
}

Program::~Program() {
    process_.kill();
    // Waits until the process is gone, so that the next one measured does not overlap with it.
    process_.waitForFinished();
}

std::optional<Program::Frame> Program::frameAfter(Instant moment, Milliseconds limit) const {
    std::optional<Frame> found;
    (void)test::waitUntil(
        [&] {
            // A frame already under way at `moment` does not count, as it may not show the effect.
            // For a tap at 1000 ms, a frame from 995 to 1010 is passed over and one from 1012 to
            // 1030 is returned.
            const auto frame = std::ranges::find_if(frames_, [&](const Frame& f) { return f.start >= moment; });
            if (frame != frames_.end())
                found = *frame;
            return found.has_value();
        },
        limit);
    return found;
}

qsizetype Program::framesBetween(Instant from, Instant to) const {
    // A frame belongs to the interval in which it ends; one ending exactly at `to` falls into the
    // next.
    return std::ranges::count_if(frames_, [&](const Frame& f) { return f.end >= from && f.end < to; });
}

bool Program::waitForLine(const QString& text, Milliseconds limit, Instant since) const {
    return test::waitUntil(
        [&] {
            return std::ranges::any_of(
                lines_, [&](const auto& line) { return line.first >= since && line.second.contains(text); });
        },
        limit);
}

void Program::waitForQuiet(const QString& text, Milliseconds quiet, Milliseconds limit) const {
    (void)test::waitUntil(
        [&] {
            const auto last = std::ranges::find_if(lines_.rbegin(), lines_.rend(),
                                                   [&](const auto& line) { return line.second.contains(text); });
            // If the text never came, the quiet is counted from the program's start. Running out
            // of `limit` is not reported to the caller.
            const Instant from = last == lines_.rend() ? started_ : last->first;
            return std::chrono::steady_clock::now() - from >= quiet;
        },
        limit);
}

QStringList Program::linesWith(const QString& text) const {
    QStringList found;
    for (const auto& line : lines_) {
        if (line.second.contains(text))
            found << line.second;
    }
    return found;
}

std::vector<Instant> Program::momentsOf(const QString& text) const {
    std::vector<Instant> found;
    for (const auto& line : lines_) {
        if (line.second.contains(text))
            found.push_back(line.first);
    }
    return found;
}

qsizetype Program::countLines(const QString& text, Instant since) const {
    return std::ranges::count_if(lines_,
                                 [&](const auto& line) { return line.first >= since && line.second.contains(text); });
}

double Program::cpuSeconds() const {
    std::ifstream stat(QString("/proc/%1/stat").arg(process_.processId()).toStdString());
    // Searched from the end, because the name may itself hold a parenthesis.
    std::string all(std::istreambuf_iterator<char>(stat), {});
    // The name, in parentheses, may hold spaces; the user and system times are the 12th and 13th after it.
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 0; index < 13 && fields >> field; ++index) {
        if (index >= 11)
            ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Program::residentMegabytes(const char* field) const {
    return test::statusMegabytes(field, QString::number(process_.processId()));
}

std::pair<double, double> Program::load(Milliseconds duration) const {
    const double before = cpuSeconds();
    const Instant from = std::chrono::steady_clock::now();
    pause(duration);
    const Instant to = std::chrono::steady_clock::now();
    // Divides by the time that really passed, as the pause may overrun. 1.5 s of processor time in
    // 30 s give 5 %; several busy threads can exceed 100 %.
    const double seconds = milliseconds(to - from) / 1000;
    return {100 * (cpuSeconds() - before) / seconds, framesBetween(from, to) / seconds};
}

void Program::read() {
    static const QRegularExpression FRAME(R"(^\s*(\d+)\.(\d{3}) Frame rendered with '\w+' renderloop in (\d+)ms)");
    // A line that has only partly arrived stays in the buffer until its end comes.
    while (process_.canReadLine()) {
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        if (kept_) {
            if (std::ranges::any_of(*kept_, [&](const QString& text) { return line.contains(text); }))
                lines_.emplace_back(std::chrono::steady_clock::now(), line);
            continue;
        }
        const auto frame = FRAME.match(line);
        if (!frame.hasMatch()) {
            // Stamped on arrival, unlike a frame, which carries the program's own time and so does
            // not suffer from late reading.
            lines_.emplace_back(std::chrono::steady_clock::now(), line);
            continue;
        }
        // "12.345 Frame rendered with 'basic' renderloop in 16ms" gives a frame that ends at 12345
        // ms and began at 12329 ms.
        const Instant end(std::chrono::milliseconds(frame.captured(1).toLongLong() * 1000 + frame.captured(2).toInt()));
        frames_.push_back({end - std::chrono::milliseconds(frame.captured(3).toInt()), end});
    }
}

Demo::Demo() {
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start(test::buildPath("tessarune-demo"), {"--folder", folder_.path()});
    const QString settings = folder_.filePath("player.env");
    // The appearance of the settings file is the sign that the service is ready.
    if (!test::waitUntil([&] { return QFileInfo::exists(settings); }, 60s))
        throw std::runtime_error("The stand-in service did not start");
    for (const QString& line : QString::fromUtf8(test::readFile(settings)).split('\n', Qt::SkipEmptyParts))
        settings_ << line;
}

Demo::~Demo() {
    // Asks it to end, where Program kills. The wait also keeps the folder in place until the
    // process has finished.
    process_.terminate();
    process_.waitForFinished();
}

QProcessEnvironment Demo::environment(QProcessEnvironment environment) const {
    // Splits at the first "=" only, so a value may hold more of them: "KEY=a=b" sets KEY to "a=b".
    for (const QString& setting : settings_)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    environment.insert("no_proxy", "127.0.0.1");
    return environment;
}

QString zoneAtNoon() {
    // Between -11 and 12. The minutes stay, so the local time starts between 12:00 and 12:59.
    const int east = 12 - QDateTime::currentDateTimeUtc().time().hour();
    // The offset in a POSIX zone counts westwards, hence the reversed sign: at 15:40 UTC `east` is
    // -3 and the zone "<-03>3", where it is 12:40.
    return QString("<%1%2>%3").arg(east < 0 ? '-' : '+').arg(std::abs(east), 2, 10, QChar('0')).arg(-east);
}

} // namespace tessarune::bench
