// The whole player left on the counter for hours: the real binary with its screens, decoding the demo shop's music
// to a null sink, on the standby screen but for a tap at a fixed interval and an editor now and then. Prints whether
// its memory keeps growing once it has warmed up; see README.md.

#include "support/Environment.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "support/Programs.h"
#include "support/PulseServer.h"
#include "support/Testing.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace tessarune::bench {
namespace {

using Minutes = std::chrono::duration<double, std::ratio<60>>;

/// From the standby screen's return to the reading of what a wake left.
constexpr Milliseconds SETTLING = 60s;
/// On the standby screen the player lets go of what a track's start brought 15 s after it: what stays is read after
/// that, in the rest of the track.
constexpr Milliseconds SETTLED_AFTER_TRACK = 20s;

struct Options {
    Minutes length{4 * 60};
    Minutes warmUp{60};
    Minutes wakeInterval{5};
    /// An editor opens at every so many wakes.
    int editorEvery = 6;
    std::chrono::seconds sampleInterval{30};
};

/// Follows the sink's monitor as it plays, for as long as the bench runs, without keeping the sound: the longest run
/// of silence after the first sound.
class SilenceWatch {
public:
    explicit SilenceWatch(const test::PulseServer& server) {
        process_.setProcessEnvironment(server.playingHere(QProcessEnvironment::systemEnvironment()));
        process_.setStandardErrorFile(QProcess::nullDevice());
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { read(); });
        process_.start("parec", {"--device=out.monitor", "--format=float32le", "--rate=44100", "--channels=2",
                                 "--latency-msec=50"});
        if (!process_.waitForStarted())
            throw std::runtime_error("Cannot start parec");
    }
    ~SilenceWatch() {
        process_.kill();
        process_.waitForFinished();
    }

    void restart() { longest_ = run_ = 0; }
    Milliseconds longest() const { return timeOf(longest_); }
    /// When the longest silence began, to within the recorder's latency.
    Instant longestBegan() const { return longestBegan_; }

private:
    static Milliseconds timeOf(qint64 samples) { return Milliseconds(samples * 1000 / (44100 * 2)); }

    void read() {
        const Instant arrived = std::chrono::steady_clock::now();
        pending_ += process_.readAllStandardOutput();
        const qsizetype whole = pending_.size() / qsizetype(sizeof(float)) * qsizetype(sizeof(float));
        for (qsizetype at = 0; at < whole; at += sizeof(float)) {
            float sample = 0;
            std::memcpy(&sample, pending_.constData() + at, sizeof sample);
            if (std::abs(sample) > 1e-4f) {
                started_ = true;
                run_ = 0;
            } else if (started_ && ++run_ > longest_) {
                longest_ = run_;
                // The last sample that came arrived now.
                longestBegan_ = arrived - timeOf(run_ + (whole - at) / qsizetype(sizeof(float)));
            }
        }
        pending_.remove(0, whole);
    }

    QProcess process_;
    QByteArray pending_;
    bool started_ = false;
    qint64 run_ = 0, longest_ = 0;
    Instant longestBegan_;
};

struct Sample {
    Minutes at;
    double anonymous = 0, heap = 0, resident = 0;
    qsizetype tracks = 0;
};

/// The slope of a least-squares line through the samples, per hour.
double perHour(const std::vector<Sample>& samples, double Sample::*figure) {
    if (samples.size() < 2)
        return 0;
    double meanX = 0, meanY = 0;
    for (const Sample& sample : samples) {
        meanX += sample.at.count() / 60;
        meanY += sample.*figure;
    }
    meanX /= double(samples.size());
    meanY /= double(samples.size());
    double covariance = 0, variance = 0;
    for (const Sample& sample : samples) {
        const double x = sample.at.count() / 60 - meanX;
        covariance += x * (sample.*figure - meanY);
        variance += x * x;
    }
    return variance > 0 ? covariance / variance : 0;
}

/// A wake and its way back to the standby screen, measured on both sides.
struct Wake {
    Sample before, after;
    bool editorOpened = false;
};

struct Steps {
    /// On the standby screen, per track.
    double track = 0;
    /// What a wake left, beyond what the music did meanwhile, without an editor and what an editor added to it.
    double wake = 0, editor = 0;
};

/// What the memory did while the standby screen stayed, per track, and what each wake left over that, in kilobytes:
/// the stretches between one wake's return to standby and the next wake are the player alone with its music.
Steps steps(const std::vector<Wake>& wakes, double Sample::*figure) {
    double standbyGrowth = 0, standbyMinutes = 0;
    qsizetype standbyTracks = 0;
    for (size_t index = 0; index + 1 < wakes.size(); ++index) {
        standbyGrowth += wakes[index + 1].before.*figure - wakes[index].after.*figure;
        standbyMinutes += (wakes[index + 1].before.at - wakes[index].after.at).count();
        standbyTracks += wakes[index + 1].before.tracks - wakes[index].after.tracks;
    }
    if (standbyMinutes <= 0)
        return {};
    const double perMinute = standbyGrowth / standbyMinutes;
    const auto meanStep = [&](bool editorOpened) {
        double sum = 0;
        int count = 0;
        for (const Wake& wake : wakes) {
            if (wake.editorOpened == editorOpened) {
                sum += wake.after.*figure - wake.before.*figure - perMinute * (wake.after.at - wake.before.at).count();
                ++count;
            }
        }
        return count ? sum / count : 0;
    };
    const double plain = meanStep(false);
    return {.track = standbyTracks ? 1000 * standbyGrowth / double(standbyTracks) : 0,
            .wake = 1000 * plain,
            .editor = 1000 * (meanStep(true) - plain)};
}

QString number(double value, int decimals = 1) {
    return QString::number(value, 'f', decimals);
}

class Soak {
public:
    explicit Soak(const Options& options) : options_(options) {
        QProcessEnvironment environment =
            sound_.playingHere(demo_.environment(QProcessEnvironment::systemEnvironment()));
        // As ./run starts it on a desktop: OpenGL, here through Mesa's software rasterizer.
        environment.insert("DISPLAY", screen_.name());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("TZ", zoneAtNoon());
        environment.insert("LD_PRELOAD", HEAP_PROBE);
        environment.insert("HEAP_PROBE_FILE", heapFile());
        environment.insert("HEAP_PROBE_SECONDS", "5");
        player_.emplace(test::buildPath("tessarune"), QStringList{}, environment,
                        QStringList{"IS_INACTIVE_", "[Boxplay] now play", "[SERVICES] http", "start download"});
    }

    void run() {
        if (!player_->waitForLine("[SERVICES] http", 60s))
            throw std::runtime_error("The player did not receive a playlist");
        // Pictures are mirrored once, after the first login.
        player_->waitForQuiet("start download", 5s, 180s);
        if (!player_->waitForLine("IS_INACTIVE_ON", 90s))
            throw std::runtime_error("The standby screen did not come");
        begun_ = std::chrono::steady_clock::now();
        // The welcome video and the music's first start are behind.
        silence_.restart();
        Instant nextWake = begun_ + std::chrono::duration_cast<Instant::duration>(options_.wakeInterval);
        Instant nextSample = begun_;
        while (elapsed() < options_.length) {
            if (!player_->isRunning())
                throw std::runtime_error("The player ended");
            if (std::chrono::steady_clock::now() >= nextWake) {
                wake();
                nextWake += std::chrono::duration_cast<Instant::duration>(options_.wakeInterval);
            }
            if (std::chrono::steady_clock::now() >= nextSample) {
                samples_.push_back(settledSample());
                nextSample = std::max(nextSample + options_.sampleInterval, std::chrono::steady_clock::now());
                report(samples_.back());
            }
            pause(std::chrono::duration_cast<Milliseconds>(
                std::max(Instant::duration(0), std::min(nextWake, nextSample) - std::chrono::steady_clock::now())));
        }
        print();
    }

private:
    QString heapFile() const { return folder_.filePath("heap"); }
    Minutes elapsed() const { return std::chrono::steady_clock::now() - begun_; }

    Sample sample() const {
        const QList<QByteArray> heap = test::readFile(heapFile()).trimmed().split(' ');
        return {.at = elapsed(),
                .anonymous = player_->residentMegabytes("RssAnon:"),
                .heap = heap.isEmpty() ? 0 : heap[0].toDouble() / 1e6,
                .resident = player_->residentMegabytes(),
                .tracks = player_->countLines("[Boxplay] now play", begun_)};
    }

    /// A sample taken once what the last track's start brought has been let go of.
    Sample settledSample() const {
        for (;;) {
            const std::vector<Instant> starts = player_->momentsOf("[Boxplay] now play");
            const Instant settled = starts.empty() ? Instant() : starts.back() + SETTLED_AFTER_TRACK;
            if (std::chrono::steady_clock::now() >= settled)
                return sample();
            pause(std::chrono::duration_cast<Milliseconds>(settled - std::chrono::steady_clock::now()));
        }
    }

    void report(const Sample& sample) const {
        // Every ten minutes, so that a long run shows its course.
        if (samples_.size() % 20 != 1)
            return;
        std::fprintf(stderr, "minute %.0f: RssAnon %.1f MB, heap %.1f MB, resident %.1f MB, %lld tracks, %d wakes\n",
                     sample.at.count(), sample.anonymous, sample.heap, sample.resident, qlonglong(sample.tracks),
                     wakeCount_);
    }

    /// A tap on the standby screen, now and then an editor opened and closed, then the way back to standby, which
    /// comes a minute after the last touch.
    void wake() {
        Wake wake{.before = settledSample()};
        // Away from the middle, where the pointer rests: the player wakes when it sees the pointer move.
        const Instant tapped = screen_.tap({900, 500});
        if (!player_->waitForLine("IS_INACTIVE_OFF", 5s, tapped)) {
            problems_ << "a tap did not wake the player";
            return;
        }
        pause(2s);
        if (home_.isNull())
            home_ = screen_.grab(CORNER);
        Instant last = tapped;
        // The first time, through every editor, as the staff do on the first day: the QML engine keeps the types that
        // it has compiled, and what is measured afterwards is what each later opening leaves.
        if (wakeCount_++ == 0) {
            for (const Editor& editor : EDITORS)
                last = open(editor);
        } else if (wakeCount_ % options_.editorEvery == 0) {
            last = open(EDITORS[editorsOpened_ % EDITORS.size()]);
            wake.editorOpened = true;
        }
        if (!player_->waitForLine("IS_INACTIVE_ON", 3min, last)) {
            problems_ << "the standby screen did not come back";
            return;
        }
        // The screen has faded to standby. The player lets go of what the wake left 10 s later, and of what each track
        // leaves 10 s after it begins, and gives the free pages back 5 s after that; what the script engine and the
        // renderer held comes down over the next track or two.
        pause(SETTLING);
        wake.after = settledSample();
        if (wake.before.at >= options_.warmUp)
            wakes_.push_back(wake);
    }

    /// Opens the editor from the home screen, scrolls its list if it has one, and goes home; gives the last tap.
    Instant open(const Editor& editor) {
        ++editorsOpened_;
        for (const QPoint& at : editor.taps) {
            screen_.tap(at);
            pause(1s);
        }
        if (screen_.grab(CORNER) == home_)
            problems_ << QString("the %1 editor did not open").arg(editor.name);
        if (editor.list) {
            screen_.drag(*editor.list, {0, -400});
            pause(700ms);
            screen_.drag(*editor.list, {0, 400});
            pause(700ms);
        }
        const Instant last = screen_.tap(HOME_BUTTON);
        pause(1s);
        if (screen_.grab(CORNER) != home_)
            problems_ << QString("the %1 editor did not close").arg(editor.name);
        return last;
    }

    /// Where a moment lies from the nearest start of a track.
    QString nearestTrack(Instant moment) const {
        const std::vector<Instant> starts = player_->momentsOf("[Boxplay] now play");
        const auto nearest = std::ranges::min_element(
            starts, {}, [moment](Instant start) { return start > moment ? start - moment : moment - start; });
        if (nearest == starts.end())
            return "no track began";
        const double seconds = milliseconds(*nearest - moment) / 1000;
        return QString("a track began %1 s %2").arg(std::abs(seconds), 0, 'f', 1).arg(seconds < 0 ? "before" : "after");
    }

    void print() const {
        std::vector<Sample> warm;
        std::ranges::copy_if(samples_, std::back_inserter(warm),
                             [this](const Sample& sample) { return sample.at >= options_.warmUp; });
        if (warm.size() < 2)
            throw std::runtime_error("The run is no longer than its warm-up");
        const Steps anonymous = steps(wakes_, &Sample::anonymous), heap = steps(wakes_, &Sample::heap);
        const auto row = [](const QString& figure, const QString& anonymous, const QString& heap,
                            const QString& target = {}) {
            std::printf("| %s | %s | %s | %s |\n", qPrintable(figure), qPrintable(anonymous), qPrintable(heap),
                        qPrintable(target));
        };
        std::printf(
            "Run of %g min, the first %g a warm-up; a wake every %g min, an editor every %d wakes; %lld tracks, "
            "%d wakes, %d editors\n\n",
            options_.length.count(), options_.warmUp.count(), options_.wakeInterval.count(), options_.editorEvery,
            qlonglong(samples_.back().tracks), wakeCount_, editorsOpened_);
        row("Figure", "RssAnon", "Heap in use", "Target");
        row("---", "---", "---", "---");
        row("After the warm-up (MB)", number(warm.front().anonymous), number(warm.front().heap));
        row("At the end (MB)", number(warm.back().anonymous), number(warm.back().heap));
        row("Growth after the warm-up (MB an hour)", number(perHour(warm, &Sample::anonymous), 2),
            number(perHour(warm, &Sample::heap), 2), "< 1");
        row("Growth on the standby screen, per track (KB)", number(anonymous.track), number(heap.track), "~ 0");
        row("Step per wake that stays (KB)", number(anonymous.wake), number(heap.wake), "~ 0");
        row("Step per editor opened that stays, beyond the wake's (KB)", number(anonymous.editor), number(heap.editor),
            "~ 0");
        const QString where = silence_.longest() > 0ms
                                  ? QString(", at minute %1, %2")
                                        .arg(Minutes(silence_.longestBegan() - begun_).count(), 0, 'f', 1)
                                        .arg(nearestTrack(silence_.longestBegan()))
                                  : QString();
        std::printf("\nResident memory %.1f MB after the warm-up, %.1f MB at the end. Longest silence after the first "
                    "standby screen: %lld ms%s.\n",
                    warm.front().resident, warm.back().resident, qlonglong(silence_.longest().count()),
                    qPrintable(where));
        for (const QString& problem : problems_)
            std::printf("Problem: %s\n", qPrintable(problem));
    }

    const Options options_;
    QTemporaryDir folder_;
    VirtualScreen screen_;
    test::PulseServer sound_;
    const Demo demo_;
    std::optional<Program> player_;
    SilenceWatch silence_{sound_};
    Instant begun_;
    QImage home_;
    std::vector<Sample> samples_;
    std::vector<Wake> wakes_;
    int wakeCount_ = 0, editorsOpened_ = 0;
    QStringList problems_;
};

Options parse(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("The whole player in real time for hours: does its memory keep growing?");
    parser.addHelpOption();
    const QCommandLineOption hours("hours", "Hours of the run, from the first standby screen on (4).", "hours", "4");
    const QCommandLineOption warmUp("warm-up", "Hours left out of the growth at the start (1).", "hours", "1");
    const QCommandLineOption wake("wake-minutes", "Minutes between two taps on the standby screen (5).", "minutes",
                                  "5");
    const QCommandLineOption editor("editor-every", "An editor opens at every so many wakes (6).", "wakes", "6");
    parser.addOptions({hours, warmUp, wake, editor});
    parser.process(application);
    Options options;
    bool valid = true;
    const auto read = [&](const QCommandLineOption& option) {
        bool ok = false;
        const double value = parser.value(option).toDouble(&ok);
        valid = valid && ok && value > 0;
        return value;
    };
    options.length = Minutes(60 * read(hours));
    options.warmUp = Minutes(60 * read(warmUp));
    options.wakeInterval = Minutes(read(wake));
    options.editorEvery = int(read(editor));
    if (!valid || options.editorEvery < 1 || options.warmUp >= options.length)
        throw std::invalid_argument("Each option takes a positive number, and the warm-up is shorter than the run");
    return options;
}

} // namespace
} // namespace tessarune::bench

int main(int argc, char** argv) {
    tessarune::test::isolateEnvironment();
    const QCoreApplication application(argc, argv);
    try {
        tessarune::bench::Soak(tessarune::bench::parse(application)).run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-soak: %s\n", error.what());
        return 1;
    }
}
