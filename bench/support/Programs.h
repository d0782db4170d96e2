#pragma once

#include "platform/clock/Clock.h"
#include "support/VirtualScreen.h"

#include <QProcess>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace tessarune::bench {

using test::Instant;
using test::VirtualScreen;

/// Runs the event loop for `duration`.
void pause(Milliseconds duration);
double milliseconds(Instant::duration duration);

/// A program being measured. Qt's render loop tells of each frame on its standard error, stamped with the monotonic
/// clock, and the program's own lines follow there too. With `kept`, only the lines that hold one of those texts are
/// kept, and no frames: a program that runs for hours writes more than is worth keeping.
class Program {
public:
    struct Frame {
        Instant start, end;
    };

    Program(const QString& path, const QStringList& arguments, QProcessEnvironment environment,
            std::optional<QStringList> kept = {});
    ~Program();

    Instant started() const { return started_; }
    qint64 processId() const { return process_.processId(); }
    bool isRunning() const { return process_.state() == QProcess::Running; }

    /// The first frame that began after `moment`; nothing if none comes within `limit`.
    std::optional<Frame> frameAfter(Instant moment, Milliseconds limit = 10s) const;
    qsizetype framesBetween(Instant from, Instant to) const;

    /// Waits for a line that holds `text`, written after `since`.
    [[nodiscard]] bool waitForLine(const QString& text, Milliseconds limit, Instant since = {}) const;
    /// Waits until no line holding `text` has come for `quiet`.
    void waitForQuiet(const QString& text, Milliseconds quiet, Milliseconds limit) const;
    QStringList linesWith(const QString& text) const;
    /// When each line holding `text` came.
    std::vector<Instant> momentsOf(const QString& text) const;
    /// How many lines holding `text` came after `since`.
    qsizetype countLines(const QString& text, Instant since = {}) const;

    /// The processor time that it has taken so far, all threads together.
    double cpuSeconds() const;
    /// A size that `/proc` gives of it, "VmRSS:" for all its resident memory, "RssFile:" for the part mapped from
    /// files (its libraries, mostly), "RssAnon:" for what is no file's copy; in megabytes of a million bytes.
    double residentMegabytes(const char* field = "VmRSS:") const;
    /// The share of one core that it takes over `duration` from now, and the frames drawn meanwhile, per second.
    std::pair<double, double> load(Milliseconds duration) const;

private:
    void read();

    QProcess process_;
    Instant started_;
    std::optional<QStringList> kept_;
    std::vector<Frame> frames_;
    std::vector<std::pair<Instant, QString>> lines_;
};

/// The stand-in service and its broker, started as ./run starts them, with a demo shop whose credentials are stored.
class Demo {
public:
    Demo();
    ~Demo();

    QProcessEnvironment environment(QProcessEnvironment environment) const;

private:
    QTemporaryDir folder_;
    QProcess process_;
    QStringList settings_;
};

/// How an editor is reached from the home screen at 1280 x 800, with the demo shop's lists and the menu's sections
/// as the taps before it left them; the last tap opens it.
struct Editor {
    const char* name;
    std::vector<QPoint> taps;
    /// A list in it to scroll, if any.
    std::optional<QPoint> list;
};

inline const std::vector<Editor> EDITORS{
    {"Volume schedule", {{120, 394}}, {}},
    {"Music finder", {{128, 146}}, {}},
    {"RuZizi", {{120, 202}, {110, 244}}, QPoint(800, 620)},
    {"Ambiance", {{120, 538}, {110, 292}}, QPoint(760, 620)},
    {"Programme", {{120, 546}, {100, 340}}, QPoint(460, 620)},
    {"Communication", {{120, 514}, {114, 434}}, {}},
};
constexpr QPoint HOME_BUTTON{100, 36};
// The top left corner: the shop's logo on the home screen, the way home in an editor.
constexpr QRect CORNER{0, 0, 256, 100};

/// A zone in which it is now about noon, when the demo shop is open and plays music, whenever the bench runs.
QString zoneAtNoon();

} // namespace tessarune::bench
