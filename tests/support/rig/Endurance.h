#pragma once

#include "support/rig/Shop.h"

#include <QMap>

namespace tessarune::test {

/// What goes wrong around a shop that is left alone.
enum class Fault {
    /// None of the others: the ordinary days between them.
    None,
    /// The service and its web server drop their connections and refuse new ones.
    Outage,
    /// Calls and transfers hang without an answer.
    Stall,
    /// Every call is refused, and every file answered with an error page.
    Refusal,
    /// Answers and files stop half-way.
    Cut,
    /// The remote control's broker goes away and comes back.
    BrokerRestart,
    /// The device's clock is set wrong, and later right again.
    ClockJump,
    /// The service's answers come a byte every few seconds.
    TricklingGateway,
    /// Pictures, fallback files and tracks come a byte every few seconds, from their start or from half-way.
    TricklingWeb,
};

QString nameOf(Fault fault);

struct EnduranceOptions {
    /// A Friday: the spring change of daylight saving comes on the second night.
    QString start = "2026-03-27 06:00:00";
    int days = 3;
    /// Of the schedule of faults and of the player's random draws.
    quint64 seed = 1;
    /// Each kind of fault comes this many times a day, in an order drawn each day.
    int roundsPerDay = 1;
    /// Read the resident memory at the end of each day.
    bool watchMemory = false;
};

/// The shop open from 07:00 to 02:30, across midnight and the night of a change of daylight saving, its remote control
/// on, left alone for days among seeded faults. Silence is what the sound card hears: no channel moving through a
/// sound at a level above zero.
///
///     Endurance run({.days = 3, .seed = 7});
///     const Endurance::Report report = run.run();
///     EXPECT_THAT(report.problems, IsEmpty());
class Endurance {
public:
    static constexpr char OPENING_HOURS[] = "07:00,02:30";
    /// How long after a fault its effects may last: what happens meanwhile is counted against it.
    static constexpr Milliseconds RECOVERY = 10min;
    /// The longest silence in opening hours that the shop may have, whatever the fault: more is a problem.
    static constexpr Milliseconds LONGEST_SILENCE = 20s;
    /// How often a trickling server sends a byte.
    static constexpr Milliseconds TRICKLE = 3s;

    struct Kind {
        int times = 0;
        /// In opening hours, from the start of the fault to the end of its recovery.
        Milliseconds longestSilence{};
        /// The alerts that the player showed meanwhile.
        int alerts = 0;
    };

    struct Report {
        QMap<Fault, Kind> kinds;
        /// Fixed messages whose minute came in opening hours, and how many of them the speaker played.
        int messagesDue = 0;
        int messagesPlayed = 0;
        /// Of those due, the ones whose minute came near a fault, which may be lost.
        int messagesExcused = 0;
        /// Which those were, and near what.
        QStringList lostMessages;
        /// Entries that the player took from its queues.
        int entries = 0;
        /// Megabytes, at the end of each day: resident, resident but no file's copy, and what the allocator has
        /// handed out.
        QList<double> residentMemory;
        QList<double> anonymousMemory;
        QList<double> heapMemory;
        /// Whatever shows a fault of the player: a silence longer than `LONGEST_SILENCE`, a missed or repeated message,
        /// music that does not come back, the remote control not reconnected, an alert while nothing goes wrong.
        QStringList problems;
    };

    explicit Endurance(const EnduranceOptions& options = {});
    ~Endurance();

    Report run();
    /// The report as a table, one line for each kind of fault.
    static QString table(const Report& report);

private:
    struct Plan;
    struct Watch;

    EnduranceOptions options_;
    Shop shop_;
    std::unique_ptr<Watch> watch_;
};

} // namespace tessarune::test
