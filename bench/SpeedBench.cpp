// The player beside its references, in one run: mpv playing the same tracks to the same sound server, and an empty Qt
// Quick window. All draw with the software renderer on a virtual screen; see README.md for what each figure means.

#include "support/Environment.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "support/Programs.h"
#include "support/PulseServer.h"
#include "support/Testing.h"

#include <QCoreApplication>

#include <cstdio>

namespace tessarune::bench {
namespace {

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values: {10, 20, 30, 40} gives 30. No values give 0, which `ratio` in measure() turns into "-"
// when it is the reference.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// The first sound heard after `from` of the recording, waiting for it up to `limit`.
std::optional<Milliseconds> firstSoundAfter(const test::PulseRecorder& recorder, Milliseconds from,
                                            Milliseconds limit = 30s) {
    // Stays empty when the limit runs out; measure() then adds nothing to `sounds` for that
    // launch.
    std::optional<Milliseconds> sound;
    (void)test::waitUntil(
        [&] {
            // The recording has to reach 100 ms beyond `from` before it is searched, so there is a
            // stretch of it to look at.
            if (recorder.length() < from + 100ms)
                return false;
            if (const auto heard = recorder.recording().since(from).firstSound())
                sound = *heard;
            return sound.has_value();
        },
        limit);
    return sound;
}

constexpr QPoint HOME_LIST{760, 600};
// The menu's entries, the same before the first touch and after.
constexpr QRect MENU{0, 180, 256, 240};

struct Row {
    QString figure, ours, reference, ratio, target;
};

void print(const std::vector<Row>& rows) {
    // One width for each of Row's five fields: a field added there needs a place here and in
    // `cells`.
    std::vector<qsizetype> widths(5, 0);
    const auto cells = [](const Row& row) {
        return std::array{row.figure, row.ours, row.reference, row.ratio, row.target};
    };
    for (const Row& row : rows) {
        const auto texts = cells(row);
        for (size_t column = 0; column < texts.size(); ++column)
            widths[column] = std::max(widths[column], texts[column].size());
    }
    // A second pass, because no line can be padded before the widest text of each column is known.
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

// Measures one program at a time: each is killed at the end of its scope before the next starts,
// so that none competes with another for the processor or is heard in another's recording. The
// screen, the sound server and the demo shop serve them all and go last. A step that fails throws,
// and since the table is printed at the very end, a broken run prints none.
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

    // Progress goes to standard error, which leaves standard output to the table alone.
    std::fputs("The empty window…\n", stderr);
    std::vector<double> emptyLaunches, emptyMemory, emptyMapped;
    for (int launch = 0; launch < 5; ++launch) {
        const Program window(test::buildPath("bench-empty-window"), {}, environment);
        // A launch without a frame in time adds no launch figure, but its memory still counts
        // below.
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
        // Kept to compare with the menu after the first touch: the taps that open the editors rely
        // on its entries being in the same places.
        const QImage untouched = screen.grab(MENU);
        // Pictures are mirrored once, after the first login.
        program.waitForQuiet("start download", 5s, 180s);
        if (!program.waitForLine("IS_INACTIVE_ON", 90s))
            throw std::runtime_error("The standby screen did not come");
        pause(3s);
        std::tie(standbyCpu, standbyFrames) = program.load(30s);

        // Away from the middle, where the pointer starts: the player wakes when it sees the pointer move.
        const Instant waking = std::chrono::steady_clock::now();
        // `waking` is taken before the tap, so the answer to it cannot be missed, while an older
        // line with the same text does not count.
        screen.tap({900, 500});
        if (!program.waitForLine("IS_INACTIVE_OFF", 5s, waking))
            throw std::runtime_error("The standby screen did not end at a touch");
        pause(2s);
        if (screen.grab(MENU) != untouched)
            throw std::runtime_error("The menu was not laid out before the first touch");
        // The reference for both checks on each editor: it is open when this corner differs from
        // `home`, and closed when the two are equal again.
        const QImage home = screen.grab(CORNER);
        // One recording spans the scrolling and all the editors, so a gap in the music during any
        // of them shows in `editingSilence`.
        const test::PulseRecorder editing(sound);
        for (int turn = 0; turn < 2; ++turn) {
            screen.drag(HOME_LIST, {0, -300});
            pause(1s);
            screen.drag(HOME_LIST, {0, 300});
            pause(1s);
        }
        for (const Editor& editor : EDITORS) {
            // Overwritten by each tap, so that after the loop it holds the last one, which opens
            // the editor. The taps that only lead there are not timed.
            Instant tapped;
            for (const QPoint& at : editor.taps) {
                tapped = screen.tap(at);
                pause(1s);
            }
            // The pause after the tap has usually let the frame arrive already; it is found among
            // those collected. The time runs from the tap to the end of the first frame begun
            // after it.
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
            // The next editor's taps start from the home screen, with the menu as this one left
            // it, so neither this step nor the order of EDITORS can change freely.
            screen.tap(HOME_BUTTON);
            pause(1s);
            if (screen.grab(CORNER) != home)
                throw std::runtime_error(std::string("The editor did not close: ") + editor.name);
        }
        editingSilence = editing.recording().longestSilence();

        // Standby comes a minute after the last touch.
        pause(3s);
        const test::PulseRecorder quiet(sound);
        // About 4 s of pauses and these 30 s end well within the minute after the last touch, so
        // the load is that of the home screen and not of standby.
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
        // The position is marked before the program starts, so the time to the first sound
        // includes the whole launch.
        const Milliseconds at = recorder.length();
        const Program program(player, {}, environment);
        if (const auto frame = program.frameAfter(program.started()))
            launches.push_back(milliseconds(frame->end - program.started()));
        if (const auto heard = firstSoundAfter(recorder, at))
            sounds.push_back(static_cast<double>(heard->count()));
        // The welcome video is behind it: a start like every later one, on the home screen once its pictures show.
        pause(std::max(Milliseconds(0), std::chrono::duration_cast<Milliseconds>(program.started() + 15s -
                                                                                 std::chrono::steady_clock::now())));
        // Read about 15 s after the start, so that launches compare alike. If the waits above took
        // longer than that, the pause is cut to zero rather than negative.
        usualMemory.push_back(program.residentMegabytes());
        usualFiles.push_back(program.residentMegabytes("RssFile:"));
        std::fprintf(stderr, "  first frame %.0f ms, first sound %.0f ms, %.0f MB resident\n",
                     launches.empty() ? 0 : launches.back(), sounds.empty() ? 0 : sounds.back(), usualMemory.back());
    }

    std::fputs("mpv…\n", stderr);
    // A track that the player named more than once would otherwise be played more than once in
    // mpv's loop.
    tracks.removeDuplicates();
    const Program mpv(
        "mpv", QStringList{"--no-config", "--no-video", "--really-quiet", "--ao=pulse", "--loop-playlist=inf"} + tracks,
        environment);
    pause(5s);
    // Only the processor share is used. The 5 s before it keep mpv's own start out of the figure.
    const double mpvCpu = mpv.load(30s).first;

    const double emptyLaunch = median(emptyLaunches), emptyResident = median(emptyMemory),
                 emptyFiles = median(emptyMapped);
    // Without a reference above zero there is nothing to divide by, and "-" is shown. Otherwise 30
    // against 20 gives "1.50".
    const auto ratio = [](double ours, double reference) { return reference > 0 ? number(ours / reference, 2) : "-"; };
    // The first two rows form the head of a Markdown table. The targets are only text for the
    // reader: nothing compares them with the figures, and a missed one does not change the exit
    // code.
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
    // An editor has no counterpart in the empty window, so its opening is set against that
    // window's whole launch.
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
    // Comes before measure() copies the system environment for the programs that it starts.
    tessarune::test::isolateEnvironment();
    const QCoreApplication application(argc, argv);
    // Catching here also makes sure that the stack unwinds, so that the destructors stop the
    // programs still running.
    try {
        tessarune::bench::measure();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench-speed: %s\n", error.what());
        return 1;
    }
}
