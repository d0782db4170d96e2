// The player beside its references, in one run: mpv playing the same tracks to the same sound server, and an empty Qt
// Quick window. All draw with the software renderer on a virtual screen; see README.md for what each figure means.

#include "support/Environment.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "support/ProcessStatus.h"
#include "support/PulseServer.h"
#include "support/Testing.h"
#include "support/VirtualScreen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>

namespace tessarune::bench {
namespace {

using test::Instant;
using test::VirtualScreen;

void pause(Milliseconds duration) {
    (void)test::waitUntil([] { return false; }, duration);
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

double milliseconds(Instant::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// A program being measured. Qt's render loop tells of each frame on its standard error, stamped with the monotonic
/// clock, and the program's own lines follow there too.
class Program {
public:
    struct Frame {
        Instant start, end;
    };

    Program(const QString& path, const QStringList& arguments, QProcessEnvironment environment) {
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
        environment.insert("QT_MESSAGE_PATTERN", "%{time boot} %{message}");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        QObject::connect(&process_, &QProcess::readyRead, [this] { read(); });
        started_ = std::chrono::steady_clock::now();
        process_.start(path, arguments);
        if (!process_.waitForStarted())
            throw std::runtime_error("Cannot start " + path.toStdString());
    }
    ~Program() {
        process_.kill();
        process_.waitForFinished();
    }

    Instant started() const { return started_; }

    /// The first frame that began after `moment`; nothing if none comes within `limit`.
    std::optional<Frame> frameAfter(Instant moment, Milliseconds limit = 10s) const {
        std::optional<Frame> found;
        (void)test::waitUntil(
            [&] {
                const auto frame = std::ranges::find_if(frames_, [&](const Frame& f) { return f.start >= moment; });
                if (frame != frames_.end())
                    found = *frame;
                return found.has_value();
            },
            limit);
        return found;
    }
    qsizetype framesBetween(Instant from, Instant to) const {
        return std::ranges::count_if(frames_, [&](const Frame& f) { return f.end >= from && f.end < to; });
    }

    /// Waits for a line that holds `text`, written after `since`.
    [[nodiscard]] bool waitForLine(const QString& text, Milliseconds limit, Instant since = {}) const {
        return test::waitUntil(
            [&] {
                return std::ranges::any_of(
                    lines_, [&](const auto& line) { return line.first >= since && line.second.contains(text); });
            },
            limit);
    }
    /// Waits until no line holding `text` has come for `quiet`.
    void waitForQuiet(const QString& text, Milliseconds quiet, Milliseconds limit) const {
        (void)test::waitUntil(
            [&] {
                const auto last = std::ranges::find_if(lines_.rbegin(), lines_.rend(),
                                                       [&](const auto& line) { return line.second.contains(text); });
                const Instant from = last == lines_.rend() ? started_ : last->first;
                return std::chrono::steady_clock::now() - from >= quiet;
            },
            limit);
    }
    QStringList linesWith(const QString& text) const {
        QStringList found;
        for (const auto& line : lines_) {
            if (line.second.contains(text))
                found << line.second;
        }
        return found;
    }

    /// The processor time that it has taken so far, all threads together.
    double cpuSeconds() const {
        std::ifstream stat(QString("/proc/%1/stat").arg(process_.processId()).toStdString());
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
    /// A size that `/proc` gives of it, "VmRSS:" for all its resident memory, "RssFile:" for the part mapped from
    /// files (its libraries, mostly); in megabytes of a million bytes.
    double residentMegabytes(const char* field = "VmRSS:") const {
        return test::statusMegabytes(field, QString::number(process_.processId()));
    }
    /// The share of one core that it takes over `duration` from now, and the frames drawn meanwhile, per second.
    std::pair<double, double> load(Milliseconds duration) const {
        const double before = cpuSeconds();
        const Instant from = std::chrono::steady_clock::now();
        pause(duration);
        const Instant to = std::chrono::steady_clock::now();
        const double seconds = milliseconds(to - from) / 1000;
        return {100 * (cpuSeconds() - before) / seconds, framesBetween(from, to) / seconds};
    }

private:
    void read() {
        static const QRegularExpression FRAME(R"(^\s*(\d+)\.(\d{3}) Frame rendered with '\w+' renderloop in (\d+)ms)");
        while (process_.canReadLine()) {
            const QString line = QString::fromUtf8(process_.readLine()).trimmed();
            const auto frame = FRAME.match(line);
            if (!frame.hasMatch()) {
                lines_.emplace_back(std::chrono::steady_clock::now(), line);
                continue;
            }
            const Instant end(
                std::chrono::milliseconds(frame.captured(1).toLongLong() * 1000 + frame.captured(2).toInt()));
            frames_.push_back({end - std::chrono::milliseconds(frame.captured(3).toInt()), end});
        }
    }

    QProcess process_;
    Instant started_;
    std::vector<Frame> frames_;
    std::vector<std::pair<Instant, QString>> lines_;
};

/// The stand-in service and its broker, started as ./run starts them, with a demo shop whose credentials are stored.
class Demo {
public:
    Demo() {
        process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start(test::buildPath("tessarune-demo"), {"--folder", folder_.path()});
        const QString settings = folder_.filePath("player.env");
        if (!test::waitUntil([&] { return QFileInfo::exists(settings); }, 60s))
            throw std::runtime_error("The stand-in service did not start");
        for (const QString& line : QString::fromUtf8(test::readFile(settings)).split('\n', Qt::SkipEmptyParts))
            settings_ << line;
    }
    ~Demo() {
        process_.terminate();
        process_.waitForFinished();
    }

    QProcessEnvironment environment(QProcessEnvironment environment) const {
        for (const QString& setting : settings_)
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        environment.insert("no_proxy", "127.0.0.1");
        return environment;
    }

private:
    QTemporaryDir folder_;
    QProcess process_;
    QStringList settings_;
};

/// The first sound heard after `from` of the recording, waiting for it up to `limit`.
std::optional<Milliseconds> firstSoundAfter(const test::PulseRecorder& recorder, Milliseconds from,
                                            Milliseconds limit = 30s) {
    std::optional<Milliseconds> sound;
    (void)test::waitUntil(
        [&] {
            if (recorder.length() < from + 100ms)
                return false;
            if (const auto heard = recorder.recording().since(from).firstSound())
                sound = *heard;
            return sound.has_value();
        },
        limit);
    return sound;
}

/// How an editor is reached from the home screen at 1280 x 800, with the demo shop's lists and the menu's sections
/// as the taps before it left them; the last tap opens it.
struct Editor {
    const char* name;
    std::vector<QPoint> taps;
    /// A list in it to scroll, if any.
    std::optional<QPoint> list;
};

const std::vector<Editor> EDITORS{
    {"Volume schedule", {{120, 394}}, {}},
    {"Music finder", {{128, 146}}, {}},
    {"RuZizi", {{120, 202}, {110, 244}}, QPoint(800, 620)},
    {"Ambiance", {{120, 538}, {110, 292}}, QPoint(760, 620)},
    {"Programme", {{120, 546}, {100, 340}}, QPoint(460, 620)},
    {"Communication", {{120, 514}, {114, 434}}, {}},
};
constexpr QPoint HOME_BUTTON{100, 36};
constexpr QPoint HOME_LIST{760, 600};
// The top left corner: the shop's logo on the home screen, the way home in an editor.
constexpr QRect CORNER{0, 0, 256, 100};
// The menu's entries, the same before the first touch and after.
constexpr QRect MENU{0, 180, 256, 240};

struct Row {
    QString figure, ours, reference, ratio, target;
};

void print(const std::vector<Row>& rows) {
    std::vector<qsizetype> widths(5, 0);
    const auto cells = [](const Row& row) {
        return std::array{row.figure, row.ours, row.reference, row.ratio, row.target};
    };
    for (const Row& row : rows) {
        const auto texts = cells(row);
        for (size_t column = 0; column < texts.size(); ++column)
            widths[column] = std::max(widths[column], texts[column].size());
    }
    for (const Row& row : rows) {
        const auto texts = cells(row);
        QString line = "|";
        for (size_t column = 0; column < texts.size(); ++column)
            line +=
                " " +
                (column ? texts[column].rightJustified(widths[column]) : texts[column].leftJustified(widths[column])) +
                " |";
        std::puts(qPrintable(line));
    }
}

QString number(double value, int decimals = 0) {
    return QString::number(value, 'f', decimals);
}

/// A zone in which it is now about noon, when the demo shop is open and plays music, whenever the bench runs.
QString zoneAtNoon() {
    const int east = 12 - QDateTime::currentDateTimeUtc().time().hour();
    return QString("<%1%2>%3").arg(east < 0 ? '-' : '+').arg(std::abs(east), 2, 10, QChar('0')).arg(-east);
}

void measure() {
    VirtualScreen screen;
    test::PulseServer sound;
    const Demo demo;
    QProcessEnvironment environment = sound.playingHere(demo.environment(QProcessEnvironment::systemEnvironment()));
    environment.insert("DISPLAY", screen.name());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("TZ", zoneAtNoon());
    const QString player = test::buildPath("tessarune");

    std::fputs("The empty window…\n", stderr);
    std::vector<double> emptyLaunches, emptyMemory, emptyMapped;
    for (int launch = 0; launch < 5; ++launch) {
        const Program window(test::buildPath("bench-empty-window"), {}, environment);
        if (const auto frame = window.frameAfter(window.started()))
            emptyLaunches.push_back(milliseconds(frame->end - window.started()));
        pause(2s);
        emptyMemory.push_back(window.residentMegabytes());
        emptyMapped.push_back(window.residentMegabytes("RssFile:"));
    }

    std::fputs("The player, on the standby screen, through its editors, then left alone on the home screen…\n", stderr);
    std::vector<std::pair<QString, double>> openings;
    double homeCpu = 0, homeFrames = 0, standbyCpu = 0, standbyFrames = 0, homeMemory = 0, homeFiles = 0;
    Milliseconds quietSilence{}, editingSilence{};
    QStringList tracks;
    {
        const Program program(player, {}, environment);
        if (!program.waitForLine("[SERVICES] http", 60s))
            throw std::runtime_error("The player did not receive a playlist");
        pause(5s);
        const QImage untouched = screen.grab(MENU);
        // Pictures are mirrored once, after the first login.
        program.waitForQuiet("start download", 5s, 180s);
        if (!program.waitForLine("IS_INACTIVE_ON", 90s))
            throw std::runtime_error("The standby screen did not come");
        pause(3s);
        std::tie(standbyCpu, standbyFrames) = program.load(30s);

        // Away from the middle, where the pointer starts: the player wakes when it sees the pointer move.
        const Instant waking = std::chrono::steady_clock::now();
        screen.tap({900, 500});
        if (!program.waitForLine("IS_INACTIVE_OFF", 5s, waking))
            throw std::runtime_error("The standby screen did not end at a touch");
        pause(2s);
        if (screen.grab(MENU) != untouched)
            throw std::runtime_error("The menu was not laid out before the first touch");
        const QImage home = screen.grab(CORNER);
        const test::PulseRecorder editing(sound);
        for (int turn = 0; turn < 2; ++turn) {
            screen.drag(HOME_LIST, {0, -300});
            pause(1s);
            screen.drag(HOME_LIST, {0, 300});
            pause(1s);
        }
        for (const Editor& editor : EDITORS) {
            Instant tapped;
            for (const QPoint& at : editor.taps) {
                tapped = screen.tap(at);
                pause(1s);
            }
            const auto frame = program.frameAfter(tapped);
            if (!frame || screen.grab(CORNER) == home)
                throw std::runtime_error(std::string("The editor did not open: ") + editor.name);
            openings.emplace_back(editor.name, milliseconds(frame->end - tapped));
            if (editor.list) {
                for (int turn = 0; turn < 2; ++turn) {
                    screen.drag(*editor.list, {0, -400});
                    pause(700ms);
                    screen.drag(*editor.list, {0, 400});
                    pause(700ms);
                }
            }
            screen.tap(HOME_BUTTON);
            pause(1s);
            if (screen.grab(CORNER) != home)
                throw std::runtime_error(std::string("The editor did not close: ") + editor.name);
        }
        editingSilence = editing.recording().longestSilence();

        // Standby comes a minute after the last touch.
        pause(3s);
        const test::PulseRecorder quiet(sound);
        std::tie(homeCpu, homeFrames) = program.load(30s);
        homeMemory = program.residentMegabytes();
        homeFiles = program.residentMegabytes("RssFile:");
        quietSilence = quiet.recording().longestSilence();
        for (const QString& line : program.linesWith("[SERVICES] http"))
            tracks << line.section("[SERVICES] ", 1).section(' ', 0, 0);
    }

    std::fputs("The player's launches…\n", stderr);
    std::vector<double> launches, sounds, usualMemory, usualFiles;
    for (int launch = 0; launch < 3; ++launch) {
        const test::PulseRecorder recorder(sound);
        const Milliseconds at = recorder.length();
        const Program program(player, {}, environment);
        if (const auto frame = program.frameAfter(program.started()))
            launches.push_back(milliseconds(frame->end - program.started()));
        if (const auto heard = firstSoundAfter(recorder, at))
            sounds.push_back(static_cast<double>(heard->count()));
        // The welcome video is behind it: a start like every later one, on the home screen once its pictures show.
        pause(std::max(Milliseconds(0), std::chrono::duration_cast<Milliseconds>(program.started() + 15s -
                                                                                 std::chrono::steady_clock::now())));
        usualMemory.push_back(program.residentMegabytes());
        usualFiles.push_back(program.residentMegabytes("RssFile:"));
        std::fprintf(stderr, "  first frame %.0f ms, first sound %.0f ms, %.0f MB resident\n",
                     launches.empty() ? 0 : launches.back(), sounds.empty() ? 0 : sounds.back(), usualMemory.back());
    }

    std::fputs("mpv…\n", stderr);
    tracks.removeDuplicates();
    const Program mpv(
        "mpv", QStringList{"--no-config", "--no-video", "--really-quiet", "--ao=pulse", "--loop-playlist=inf"} + tracks,
        environment);
    pause(5s);
    const double mpvCpu = mpv.load(30s).first;

    const double emptyLaunch = median(emptyLaunches), emptyResident = median(emptyMemory),
                 emptyFiles = median(emptyMapped);
    const auto ratio = [](double ours, double reference) { return reference > 0 ? number(ours / reference, 2) : "-"; };
    std::vector<Row> rows{
        {"Figure", "Tessarune", "Reference", "Ratio", "Target"},
        {"---", "---", "---", "---", "---"},
        {"CPU, playing, standby screen (% of a core)", number(standbyCpu, 2), number(mpvCpu, 2) + " mpv",
         ratio(standbyCpu, mpvCpu), "<= 1"},
        {"CPU, playing, home screen (% of a core)", number(homeCpu, 2), number(mpvCpu, 2) + " mpv",
         ratio(homeCpu, mpvCpu), "<= 2"},
        {"Frames per second, standby / home", number(standbyFrames, 1) + " / " + number(homeFrames, 1), "", "", ""},
        {"Resident memory, home screen, a usual start (MB)", number(median(usualMemory)),
         number(emptyResident) + " empty window", ratio(median(usualMemory), emptyResident), "<= 3"},
        {"  of which mapped from files (MB)", number(median(usualFiles)), number(emptyFiles) + " empty window",
         ratio(median(usualFiles), emptyFiles), ""},
        {"Resident memory, home screen, after the welcome video and the editors (MB)", number(homeMemory),
         number(emptyResident) + " empty window", ratio(homeMemory, emptyResident), "<= 3"},
        {"  of which mapped from files (MB)", number(homeFiles), number(emptyFiles) + " empty window",
         ratio(homeFiles, emptyFiles), ""},
        {"Launch to first frame (ms)", number(median(launches)), number(emptyLaunch) + " empty window",
         ratio(median(launches), emptyLaunch), "<= 5"},
        {"Launch to sound, stored credentials (ms)", number(median(sounds)), "", "", "<= 4000"},
    };
    for (const auto& [name, opening] : openings)
        rows.push_back({"Opening the " + name + " editor (ms)", number(opening), number(emptyLaunch) + " empty launch",
                        ratio(opening, emptyLaunch), "<= 2"});
    rows.push_back({"Longest silence while editing and scrolling (ms)", number(editingSilence.count()),
                    number(quietSilence.count()) + " left alone", "", "no gap"});
    print(rows);
}

} // namespace
} // namespace tessarune::bench

int main(int argc, char** argv) {
    tessarune::test::isolateEnvironment();
    const QCoreApplication application(argc, argv);
    try {
        tessarune::bench::measure();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-speed: %s\n", error.what());
        return 1;
    }
}
