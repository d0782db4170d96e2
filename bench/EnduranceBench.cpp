#include "support/rig/Endurance.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <malloc.h>

#include <iostream>

namespace tessarune::bench {
namespace {

using test::Endurance;
using test::Fault;

/// Set in the environment of a process that runs one seed, and prints its report as a line of JSON.
constexpr char SEED_VARIABLE[] = "TESSARUNE_ENDURANCE_SEED";
constexpr char DAYS_VARIABLE[] = "TESSARUNE_ENDURANCE_DAYS";

QJsonArray toJson(const QList<double>& values) {
    QJsonArray array;
    for (const double value : values)
        array.append(value);
    return array;
}

QList<double> numbersOf(const QJsonValue& value) {
    QList<double> numbers;
    for (const QJsonValue& number : value.toArray())
        numbers.append(number.toDouble());
    return numbers;
}

QJsonObject toJson(const Endurance::Report& report) {
    QJsonArray kinds;
    for (const auto& [fault, kind] : report.kinds.asKeyValueRange()) {
        kinds.append(QJsonObject{{"fault", int(fault)},
                                 {"times", kind.times},
                                 {"silence_ms", qint64(kind.longestSilence.count())},
                                 {"alerts", kind.alerts}});
    }
    return {{"kinds", kinds},
            {"messagesDue", report.messagesDue},
            {"messagesPlayed", report.messagesPlayed},
            {"messagesExcused", report.messagesExcused},
            {"entries", report.entries},
            {"resident", toJson(report.residentMemory)},
            {"anonymous", toJson(report.anonymousMemory)},
            {"heap", toJson(report.heapMemory)},
            {"lostMessages", QJsonArray::fromStringList(report.lostMessages)},
            {"problems", QJsonArray::fromStringList(report.problems)}};
}

Endurance::Report reportOf(const QJsonObject& json) {
    Endurance::Report report;
    for (const QJsonValue& value : json["kinds"].toArray()) {
        const QJsonObject kind = value.toObject();
        report.kinds[Fault(kind["fault"].toInt())] = {.times = kind["times"].toInt(),
                                                      .longestSilence = Milliseconds(kind["silence_ms"].toInteger()),
                                                      .alerts = kind["alerts"].toInt()};
    }
    report.messagesDue = json["messagesDue"].toInt();
    report.messagesPlayed = json["messagesPlayed"].toInt();
    report.messagesExcused = json["messagesExcused"].toInt();
    report.entries = json["entries"].toInt();
    report.residentMemory = numbersOf(json["resident"]);
    report.anonymousMemory = numbersOf(json["anonymous"]);
    report.heapMemory = numbersOf(json["heap"]);
    for (const QJsonValue& message : json["lostMessages"].toArray())
        report.lostMessages.append(message.toString());
    for (const QJsonValue& problem : json["problems"].toArray())
        report.problems.append(problem.toString());
    return report;
}

/// The worst of each figure over the runs: the longest silence of each kind, every problem, the memory of the run that
/// grew most.
Endurance::Report worstOf(const QList<Endurance::Report>& reports) {
    Endurance::Report worst;
    double worstGrowth = -1e9;
    for (const Endurance::Report& report : reports) {
        for (const auto& [fault, kind] : report.kinds.asKeyValueRange()) {
            Endurance::Kind& into = worst.kinds[fault];
            into.times = std::max(into.times, kind.times);
            into.longestSilence = std::max(into.longestSilence, kind.longestSilence);
            into.alerts = std::max(into.alerts, kind.alerts);
        }
        worst.messagesDue += report.messagesDue;
        worst.messagesPlayed += report.messagesPlayed;
        worst.messagesExcused += report.messagesExcused;
        worst.entries += report.entries;
        worst.lostMessages += report.lostMessages;
        worst.problems += report.problems;
        if (report.residentMemory.size() >= 2 &&
            report.residentMemory.last() - report.residentMemory[1] > worstGrowth) {
            worstGrowth = report.residentMemory.last() - report.residentMemory[1];
            worst.residentMemory = report.residentMemory;
            worst.anonymousMemory = report.anonymousMemory;
            worst.heapMemory = report.heapMemory;
        }
    }
    return worst;
}

/// Runs one seed in this process.
Endurance::Report runSeed(int days, quint64 seed) {
    // The stand-in service starts a thread for each connection, and the allocator would keep an arena of memory for
    // each of those threads after its end: resident, but nobody's.
    mallopt(M_ARENA_MAX, 1);
    return Endurance({.days = days, .seed = seed, .roundsPerDay = 2, .watchMemory = true}).run();
}

/// Runs each seed in a process of its own, side by side: one seed takes minutes, and the memory of each run is its
/// own. Prints each run's table as it ends.
QList<Endurance::Report> runSeeds(int days, int seeds) {
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int seed = 1; seed <= seeds; ++seed) {
        auto& run = runs.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(SEED_VARIABLE, QString::number(seed));
        environment.insert(DAYS_VARIABLE, QString::number(days));
        run->setProcessEnvironment(environment);
        run->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run->start(QCoreApplication::applicationFilePath(), {"--benchmark_filter=thirtyDaysAmongFaults"});
    }
    QList<Endurance::Report> reports;
    for (int seed = 1; seed <= seeds; ++seed) {
        QProcess& run = *runs[seed - 1];
        run.waitForFinished(-1);
        QJsonDocument json;
        for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
            if (const QJsonDocument document = QJsonDocument::fromJson(line); document["kinds"].isArray())
                json = document;
        }
        if (run.exitCode() != 0 || !json.isObject()) {
            Endurance::Report failed;
            failed.problems.append(QString("The run of seed %1 ended with code %2").arg(seed).arg(run.exitCode()));
            reports.append(failed);
            continue;
        }
        reports.append(reportOf(json.object()));
        std::cout << "\nseed " << seed << '\n' << Endurance::table(reports.last()).toStdString() << '\n';
    }
    return reports;
}

/// Thirty days from a Friday, across the spring change of daylight saving, each kind of fault twice a day, for each of
/// the seeds. Prints the table of each seed and that of the worst over them; the counters give the worst silences in
/// seconds, the problems of all seeds, and the memory of day 30 against day 2 in the run that grew most.
void thirtyDaysAmongFaults(benchmark::State& state) {
    if (qEnvironmentVariableIsSet(SEED_VARIABLE)) {
        // One seed, for the process that runs them all.
        const Endurance::Report report =
            runSeed(qEnvironmentVariableIntValue(DAYS_VARIABLE), qEnvironmentVariableIntValue(SEED_VARIABLE));
        for ([[maybe_unused]] auto pass : state) {
        }
        std::cout << '\n' << QJsonDocument(toJson(report)).toJson(QJsonDocument::Compact).toStdString() << '\n';
        return;
    }
    const int days = int(state.range(0));
    Endurance::Report report;
    for ([[maybe_unused]] auto pass : state)
        report = worstOf(runSeeds(days, int(state.range(1))));
    std::cout << "\nworst over the seeds (messages and problems summed)\n"
              << Endurance::table(report).toStdString() << "\n\n";

    for (const auto& [fault, kind] : report.kinds.asKeyValueRange()) {
        state.counters["silence_" + test::nameOf(fault).replace(' ', '_').toStdString()] =
            std::chrono::duration<double>(kind.longestSilence).count();
    }
    state.counters["problems"] = double(report.problems.size());
    state.counters["messages_lost"] = double(report.messagesExcused);
    // Day 2 is the reference: the first day fills the caches.
    const auto growth = [&state](const std::string& name, const QList<double>& days) {
        if (days.size() < 2)
            return;
        state.counters[name + "_day2_MB"] = days[1];
        state.counters[name + "_last_day_vs_day2_pct"] = 100 * (days.last() / days[1] - 1);
    };
    growth("resident", report.residentMemory);
    growth("anonymous", report.anonymousMemory);
    growth("heap", report.heapMemory);
}
BENCHMARK(thirtyDaysAmongFaults)
    ->ArgNames({"days", "seeds"})
    ->Args({30, 8})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace tessarune::bench
