/*
 * Runs the simulated shop for whole days under a seeded schedule of faults and reports on
 * silences, fixed messages, alerts and memory. Plan draws all faults in advance, and run() turns
 * them into an agenda of callbacks sorted by elapsed time. The clock is advanced from one entry to
 * the next, while Watch samples the speaker every simulated second and notes what the player
 * loads. After the last entry, run() closes a silence still open and pairs the messages due with
 * those heard; table() then puts the report into words.
 */
#include "support/rig/Endurance.h"

#include "demo/net/Broker.h"
#include "models/MediaMP3.h"
#include "platform/audio/Sound.h"
#include "platform/clock/Timer.h"
#include "support/ProcessStatus.h"

#include <QRegularExpression>

#include <malloc.h>

#include <random>

namespace tessarune::test {
namespace {

// Each round of a day contains every one of these once. Fault::None is left out, as it stands in
// the report for whatever no fault accounts for.
constexpr std::array FAULTS{Fault::Outage,        Fault::Stall,     Fault::Refusal,          Fault::Cut,
                            Fault::BrokerRestart, Fault::ClockJump, Fault::TricklingGateway, Fault::TricklingWeb};
/// How long, in real time, the simulated clock waits for a transfer that has just begun, while a fault keeps some
/// from ever ending.
constexpr Milliseconds IMPATIENCE = 200ms;
/// Within a day counted from the start of the run, the faults begin between these two times after it.
constexpr Milliseconds FIRST_FAULT = 90min;
constexpr Milliseconds LAST_FAULT = 19h + 30min;
/// A message due this long before a fault may be lost in it.
constexpr Milliseconds BEFORE_FAULT = 3min;
/// How long a fixed message may wait behind another one, or behind the end of a track.
constexpr Milliseconds MESSAGE_DELAY = 10min;
// sample() does its work for each minute when the seconds read 0, so a longer step could miss
// minutes. It also makes audibleSamples a count of seconds.
constexpr Milliseconds SAMPLE = 1s;
constexpr char PLAYER_CLIENT[] = "wqv101";

/// What the allocator has handed out to all threads and not been given back: the totals that follow its last arena.
double heapMegabytes() {
    char* text = nullptr;
    size_t length = 0;
    FILE* stream = open_memstream(&text, &length);
    malloc_info(0, stream);
    // The buffer and its length are certain to be complete only once the stream is closed, so this
    // comes before they are read.
    std::fclose(stream);
    const QString report = QString::fromUtf8(text, qsizetype(length));
    std::free(text);
    const QString totals = report.mid(report.lastIndexOf("</heap>"));
    // Takes the size out of one element: `<total type="fast" count="3" size="160"/>` gives 160. As
    // [^/] cannot pass the closing slash, the match stays within the element. An element that is
    // not there counts as 0.
    const auto size = [&totals](const QString& element) {
        const QRegularExpression pattern("<" + element + R"re([^/]*size="(\d+)")re");
        return pattern.match(totals).captured(1).toDouble();
    };
    // Memory obtained from the system, less the free pieces in the fast bins and the rest, plus
    // blocks mapped on their own. With 50, 1, 9 and 4 million bytes, that makes 44 MB.
    return (size("system type=\"current\"") - size("total type=\"fast\"") - size("total type=\"rest\"") +
            size("total type=\"mmap\"")) /
           1e6;
}

/// "VmRSS:" for all resident memory, "RssAnon:" for what is no file's copy.
double residentMegabytes(const char* field = "VmRSS:") {
    // Freed memory that the allocator keeps is not in use.
    malloc_trim(0);
    return statusMegabytes(field);
}

// Gives minutes and seconds, with fractions of a second dropped: 125 s becomes "2:05".
QString minutes(Milliseconds duration) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

} // namespace

QString nameOf(Fault fault) {
    // There is no default case, so that a compiler can warn when a new fault has no name here.
    switch (fault) {
    case Fault::None:
        return "none";
    case Fault::Outage:
        return "outage";
    case Fault::Stall:
        return "stall";
    case Fault::Refusal:
        return "refusal";
    case Fault::Cut:
        return "cut transfer";
    case Fault::BrokerRestart:
        return "broker restart";
    case Fault::ClockJump:
        return "clock jump";
    case Fault::TricklingGateway:
        return "trickling gateway";
    case Fault::TricklingWeb:
        return "trickling web";
    }
    return {};
}

/// The seeded schedule of faults, in the clock's elapsed time.
struct Endurance::Plan {
    // A span counts as covered if it touches the time from the fault's start until RECOVERY after
    // its end. A silence that began before the fault is thus covered too if it lasted into it.
    struct Step {
        Fault fault;
        Milliseconds start;
        Milliseconds end;
        /// How far a clock jump sets the clock wrong; how far into a file a stall hangs or a trickle begins.
        qint64 amount = 0;

        /// Whatever happens meanwhile may be its doing.
        bool covers(Milliseconds from, Milliseconds to) const { return from < end + RECOVERY && to >= start; }
    };

    explicit Plan(const EnduranceOptions& options) {
        // All choices come from this one generator, so the same seed and options give the same
        // schedule again. An added or moved draw changes everything drawn after it.
        std::mt19937_64 dice(options.seed);
        const auto uniform = [&dice](qint64 low, qint64 high) {
            return std::uniform_int_distribution<qint64>(low, high)(dice);
        };
        for (int day = 0; day < options.days; ++day) {
            QList<Fault> order;
            for (int round = 0; round < options.roundsPerDay; ++round)
                order.append(QList<Fault>(FAULTS.begin(), FAULTS.end()));
            std::shuffle(order.begin(), order.end(), dice);
            // The 18 hours between the two limits are shared out evenly: one round has 8 faults
            // and slots of 2 h 15 min, two rounds have slots of 67 min 30 s. roundsPerDay must be
            // at least 1, or this would divide by zero.
            const Milliseconds slot = (LAST_FAULT - FIRST_FAULT) / order.size();
            for (qsizetype index = 0; index < order.size(); ++index) {
                const Milliseconds slotStart = day * 24h + FIRST_FAULT + index * slot;
                // A fault begins in the first quarter of its slot and lasts 12 minutes at most, so
                // up to 8 rounds a day it ends before the next slot. From 9 rounds on, slots of 15
                // minutes could let two faults overlap, and the end of one would then lift the
                // other as well.
                Step step{order[index], slotStart + Milliseconds(uniform(0, (slot / 4).count())), {}};
                // The length is cut to whole seconds: 93,750 ms becomes 93 s.
                step.end = step.start + Milliseconds(uniform(30'000, 12 * 60'000)) / 1000 * 1000;
                // Here the amount is in seconds: 2 to 40 minutes, forwards or backwards.
                if (step.fault == Fault::ClockJump)
                    step.amount = uniform(2 * 60, 40 * 60) * (uniform(0, 1) ? 1 : -1);
                // An even chance between the very start of a file and 50,000 into it.
                if (step.fault == Fault::Stall || step.fault == Fault::TricklingWeb)
                    step.amount = uniform(0, 1) * 50'000;
                steps.append(step);
            }
        }
    }

    /// The first fault whose time and recovery overlap that span.
    const Step* cause(Milliseconds from, Milliseconds to) const {
        // Without overlaps the steps are in order of time, so the earliest fault is blamed when a
        // span touches two.
        const auto found = std::ranges::find_if(steps, [&](const Step& step) { return step.covers(from, to); });
        return found == steps.end() ? nullptr : &*found;
    }

    // cause() returns pointers into this list, so it must not change once the plan is built.
    QList<Step> steps;
};

/// What the speaker and the console give away, second by second.
struct Endurance::Watch {
    /// A fixed message whose minute has come, and which media it should play.
    struct Due {
        // Elapsed time serves for the pairing, as a clock jump does not shift it. The wall clock
        // is kept for the report.
        Milliseconds at;
        QDateTime wallClock;
        int media;
    };
    // One loading of a message. audibleSamples stays 0 if it was never heard, and `matched` keeps
    // one play from answering for two messages due.
    struct Played {
        Milliseconds at;
        int media;
        QString address;
        int audibleSamples = 0;
        bool matched = false;
    };

    Watch(Shop& shop, const Plan& plan, Report& report)
        : shop(shop), plan(plan), report(report), sampler(shop.clock, [this] { sample(); }) {
        readMessages(shop.service.database());
        loads = shop.core().listen(RadioEvents::PLAYER_LOAD_SOUND, [this](const QueueItem& entry) { noteLoad(entry); });
        sampler.startRepeating(SAMPLE);
    }

    void readMessages(const demo::Database& db) {
        for (const Record& message : db.messages.where({{"CCMG_CLIENTID", demo::DemoShop::CLIENT_ID}}))
            mediaOfMessage[message["CCMG_ID"].toInt()] = message["CCMG_MED_ID"].toInt();
        for (const Record& group : db.messageGroups.where({{"MSGGRP_CLIENTID", demo::DemoShop::CLIENT_ID}})) {
            groups.append({group["MSGGRP_ID"].toInt(), QDate::fromString(group["MSGGRP_D1"].toText(), Qt::ISODate),
                           QDate::fromString(group["MSGGRP_D2"].toText(), Qt::ISODate)});
        }
        // Relies on the messages having been read above: a slot is kept only if its message
        // belongs to this client.
        for (const Record& slot : db.messageSlots.rows()) {
            if (mediaOfMessage.contains(slot["CCMGD_CCMG_ID"].toInt()))
                messageSlots.append(slot);
        }
    }

    static bool isOpen(QTime time) {
        // The opening hours pass midnight, hence the "or": 01:00 is minute 60 and open, 02:30 is
        // minute 150 and closed, 07:00 is minute 420 and open again.
        const int minute = time.hour() * 60 + time.minute();
        return minute >= 7 * 60 || minute < 2 * 60 + 30;
    }

    /// The media of the fixed messages of that minute: the slots of the first dated group that holds the day, or of
    /// the default group, on that day of the week (1 = Sunday) at that time.
    QList<int> dueAt(const QDateTime& minute) const {
        const QDate today = minute.date();
        int group = demo::DEFAULT_GROUP;
        // A group whose first date is missing or unreadable is never chosen here, since its date
        // is not valid.
        for (const auto& [id, first, last] : groups) {
            if (first.isValid() && first <= today && today <= last) {
                group = id;
                break;
            }
        }
        // Qt counts from Monday = 1 to Sunday = 7. The remainder turns Sunday into 0 and so into
        // 1, Monday into 2 and Saturday into 7.
        const int day = today.dayOfWeek() % 7 + 1;
        // Slots hold their time in seconds since midnight: 14:05 is 50,700.
        const int time = minute.time().hour() * 3600 + minute.time().minute() * 60;
        QList<int> media;
        for (const Record& slot : messageSlots) {
            if (slot["CCMGD_MSGGRP_ID"].toInt() == group && slot["CCMGD_DAY"].toInt() == day &&
                slot["CCMGD_HOUR"].toInt() == time)
                media.append(mediaOfMessage.value(slot["CCMGD_CCMG_ID"].toInt()));
        }
        return media;
    }

    void noteLoad(const QueueItem& entry) {
        // Every entry counts towards the total, but only messages that have media are followed
        // further.
        ++report.entries;
        if (entry.type != QueueItem::TYPE_MESSAGE || !entry.media)
            return;
        // sample() recognises the message on the speaker by this address. If the player has no
        // current sound, the entry's own source stands in.
        const auto sound = shop.player().currentSound();
        played.append({shop.clock.elapsed(), entry.media->id, sound ? sound->address() : entry.source});
    }

    // Runs once per simulated second. It first finds out what can be heard, then opens or closes a
    // silence, and at each full minute collects the messages due and the alerts.
    void sample() {
        const Milliseconds now = shop.clock.elapsed();
        const QDateTime wallClock = shop.clock.now();
        bool audible = false;
        for (const SimulatedSoundCard::Playing& sound : shop.card().playing()) {
            if (sound.level <= 0.001)
                continue;
            audible = true;
            // Searched from the latest backwards, because the same media may have been played
            // before under the same address; the second then belongs to its latest play.
            const auto message = std::find_if(played.rbegin(), played.rend(),
                                              [&](const Played& entry) { return entry.address == sound.address; });
            if (message != played.rend())
                ++message->audibleSamples;
        }

        // A silence begins with the first sample in opening hours that hears nothing, and
        // value_or() keeps that start through the samples that follow. Sound ends it, and so does
        // closing time, so the night does not count.
        const bool open = isOpen(wallClock.time());
        if (open && !audible) {
            silentSince = silentSince.value_or(now);
        } else if (silentSince) {
            endSilence(now);
        }
        if (open && wallClock.time().second() == 0) {
            for (const int media : dueAt(wallClock))
                due.append({now, wallClock, media});
        }
        if (wallClock.time().second() == 0) {
            const QStringList alerts = shop.takeAlerts();
            // Only a fault that covers this very moment accounts for an alert; any other alert is
            // a problem.
            const Plan::Step* step = alerts.isEmpty() ? nullptr : plan.cause(now, now);
            report.kinds[step ? step->fault : Fault::None].alerts += int(alerts.size());
            if (!alerts.isEmpty() && !step)
                report.problems.append("An alert with no fault about: " + alerts.join(" / "));
            // The rig's own list of what was heard would grow for as long as the run.
            shop.heard.clear();
        }
    }

    // May only be called while a silence is open, as it reads silentSince unchecked. The exchange
    // clears it, so the next silent sample starts a new one.
    void endSilence(Milliseconds now) {
        const Milliseconds from = *std::exchange(silentSince, std::nullopt);
        const Milliseconds length = now - from;
        // The whole span is looked at, so that a silence is put down to a fault that began after
        // it or had just ended.
        const Plan::Step* step = plan.cause(from, now);
        Kind& kind = report.kinds[step ? step->fault : Fault::None];
        kind.longestSilence = std::max(kind.longestSilence, length);
        if (qEnvironmentVariableIsSet("TESSARUNE_TEST_LOG") && length >= 5s)
            qInfo().noquote() << "silence" << shop.clock.now().toString("yyyy-MM-dd HH:mm:ss") << length.count() / 1000;
        // This limit holds even during a fault.
        if (length > LONGEST_SILENCE) {
            report.problems.append(
                QString("%1 s of silence %2, from %3")
                    .arg(length.count() / 1000)
                    .arg(step ? "in a " + nameOf(step->fault) : QString("with no fault about"))
                    .arg(shop.clock.now().addMSecs(-length.count()).toString("yyyy-MM-dd HH:mm:ss")));
        }
        // Checked apart from the length: a silence short enough for the limit above still fails if
        // it lasts beyond the time allowed for recovery. One silence can thus give two problems.
        if (step && now > step->end + RECOVERY) {
            report.problems.append(QString("The music came back %1 after the end of a %2, at %3")
                                       .arg(minutes(now - step->end), nameOf(step->fault),
                                            shop.clock.now().toString("yyyy-MM-dd HH:mm:ss")));
        }
    }

    /// Pairs each message due with a play of its media that followed it.
    void matchMessages() {
        for (const Due& message : std::as_const(due)) {
            ++report.messagesDue;
            // The play must have been loaded from the due time on and less than 10 minutes after
            // it, and heard in at least one sample. For a message due at 10:00, a load at 10:09
            // counts and one at 10:10 does not. Both lists are in order of time, so the earliest
            // message gets the earliest fitting play.
            const auto play = std::ranges::find_if(played, [&](const Played& entry) {
                return !entry.matched && entry.media == message.media && entry.at >= message.at &&
                       entry.at < message.at + MESSAGE_DELAY && entry.audibleSamples > 0;
            });
            if (play != played.end()) {
                play->matched = true;
                ++report.messagesPlayed;
                continue;
            }
            // For a message due at 10:00, a fault that starts by 10:03 is an excuse and one from
            // 10:04 is not. A broker restart excuses nothing.
            const auto excuse = std::ranges::find_if(plan.steps, [&](const Plan::Step& step) {
                return step.fault != Fault::BrokerRestart && step.covers(message.at, message.at + BEFORE_FAULT);
            });
            if (excuse != plan.steps.end()) {
                ++report.messagesExcused;
                // The number of seconds is negative for a message due before its fault began: 180
                // s ahead reads -180.
                report.lostMessages.append(QString("%1 due at %2, %3 s after the start of a %4")
                                               .arg(message.media)
                                               .arg(message.wallClock.toString("yyyy-MM-dd HH:mm"))
                                               .arg((message.at - excuse->start).count() / 1000)
                                               .arg(nameOf(excuse->fault)));
            } else
                report.problems.append(QString("The message %1 due at %2 was not played")
                                           .arg(message.media)
                                           .arg(message.wallClock.toString("yyyy-MM-dd HH:mm")));
        }
        // The reverse check: a message that was heard but paired with nothing due is a problem as
        // well. Loads that never sounded are passed over.
        for (const Played& entry : std::as_const(played)) {
            if (!entry.matched && entry.audibleSamples > 0)
                report.problems.append(QString("The message %1 played %2 s after the start without being due")
                                           .arg(entry.media)
                                           .arg(std::chrono::duration_cast<std::chrono::seconds>(entry.at).count()));
        }
    }

    Shop& shop;
    const Plan& plan;
    Report& report;
    QHash<int, int> mediaOfMessage;
    QList<std::tuple<int, QDate, QDate>> groups;
    QList<Record> messageSlots;
    QList<Due> due;
    QList<Played> played;
    // The elapsed time at which the present silence began; empty while something sounds or the
    // shop is closed.
    std::optional<Milliseconds> silentSince;
    // This and the timer are declared last so that they are destroyed first, as their callbacks
    // use the members above.
    Subscription loads;
    Timer sampler;
};

Endurance::Endurance(const EnduranceOptions& options)
    : options_(options), shop_({.start = options.start, .seed = options.seed}) {
    // The account is set up before run() logs in, so that the player meets these settings from the
    // start.
    shop_.service.setAccount({{"CCC_BASIC_HORAIRES", OPENING_HOURS}, {"CCC_MQTT_EN", true}});
    shop_.service.setRecording(false);
    shop_.service.broker();
}

// Defined here, where Watch is a complete type, because the owning pointer needs its destructor.
Endurance::~Endurance() = default;

Endurance::Report Endurance::run() {
    Report report;
    const Plan plan(options_);
    shop_.logIn();
    shop_.showPlayer();
    watch_ = std::make_unique<Watch>(shop_, plan, report);
    SimulatedClock& clock = shop_.clock;
    DemoService& service = shop_.service;
    // Runs only during the two trickling faults, where each tick calls beat().
    Timer trickle(clock, [&service] { service.beat(); });
    // Shared by both trickling faults. The clock's patience must be put back along with the
    // service, or it would stay short for the faultless time that follows.
    const auto endTrickle = [&service, &clock, &trickle] {
        trickle.stop();
        service.restoreAll();
        clock.setPatience(SimulatedClock::DEFAULT_PATIENCE);
    };

    // What happens when: the start or end of a fault, or the end of a day.
    QMultiMap<Milliseconds, std::function<void()>> agenda;
    for (const Plan::Step& step : plan.steps) {
        ++report.kinds[step.fault].times;
        if (qEnvironmentVariableIsSet("TESSARUNE_TEST_LOG"))
            qInfo().noquote() << "fault" << nameOf(step.fault)
                              << shop_.clock.now().addMSecs(step.start.count()).toString("yyyy-MM-dd HH:mm:ss")
                              << std::chrono::duration_cast<std::chrono::seconds>(step.end - step.start).count();
        switch (step.fault) {
        case Fault::None:
            break;
        case Fault::Outage:
            agenda.insert(step.start, [&service] { service.goAway(); });
            agenda.insert(step.end, [&service] { service.comeBack(); });
            break;
        case Fault::Stall:
            // Some transfers will now never end, so the clock must not wait its usual time for
            // each. The step is captured by value, which makes the callback independent of the
            // loop.
            agenda.insert(step.start, [&service, &clock, step] {
                clock.setPatience(IMPATIENCE);
                service.stall({});
                service.stallPath({}, step.amount);
            });
            agenda.insert(step.end, [&service, &clock] {
                service.restoreAll();
                clock.setPatience(SimulatedClock::DEFAULT_PATIENCE);
            });
            break;
        case Fault::Refusal:
            agenda.insert(step.start, [&service] {
                service.refuse({});
                service.failPath({}, 503);
            });
            agenda.insert(step.end, [&service] { service.restoreAll(); });
            break;
        case Fault::Cut:
            agenda.insert(step.start, [&service] {
                service.cut({});
                service.cutPath({});
            });
            agenda.insert(step.end, [&service] { service.restoreAll(); });
            break;
        case Fault::BrokerRestart:
            agenda.insert(step.start, [&service] { service.broker().stop(); });
            agenda.insert(step.end, [&service] { service.broker().start(); });
            // Looked at only after the recovery time, which gives the player that long to
            // subscribe again.
            agenda.insert(step.end + RECOVERY, [&service, &report, &clock] {
                if (!service.broker().log().contains(QString("Received SUBSCRIBE from ") + PLAYER_CLIENT))
                    report.problems.append("The remote control had not come back by " +
                                           clock.now().toString("yyyy-MM-dd HH:mm"));
            });
            break;
        case Fault::ClockJump:
            // Both jumps are relative to the time shown. With an amount of 600, 10:00 becomes
            // 10:10; five minutes later 10:15 goes back to 10:05, which is right. The agenda
            // itself follows elapsed time, so a jump does not move its entries.
            agenda.insert(step.start, [&clock, step] { clock.jumpTo(clock.now().addSecs(step.amount)); });
            agenda.insert(step.end, [&clock, step] { clock.jumpTo(clock.now().addSecs(-step.amount)); });
            break;
        case Fault::TricklingGateway:
            agenda.insert(step.start, [&service, &clock, &trickle] {
                clock.setPatience(IMPATIENCE);
                service.trickle({});
                trickle.startRepeating(TRICKLE);
            });
            agenda.insert(step.end, endTrickle);
            break;
        case Fault::TricklingWeb:
            agenda.insert(step.start, [&service, &clock, &trickle, step] {
                clock.setPatience(IMPATIENCE);
                service.tricklePath({}, step.amount);
                trickle.startRepeating(TRICKLE);
            });
            agenda.insert(step.end, endTrickle);
            break;
        }
    }
    for (int day = 1; day <= options_.days; ++day) {
        // The entry is made even if memory is not watched, since it is also what carries the clock
        // on from the day's last fault to its full 24 hours.
        agenda.insert(day * 24h, [this, &report] {
            if (options_.watchMemory) {
                report.residentMemory.append(residentMegabytes());
                report.anonymousMemory.append(residentMegabytes("RssAnon:"));
                report.heapMemory.append(heapMegabytes());
            }
        });
    }

    // The map yields its entries in order of time, although they were added fault by fault. Keys
    // count from the start of the run, so the clock is advanced only by the difference: from 90 to
    // 95 minutes it moves by 5.
    for (auto next = agenda.cbegin(); next != agenda.cend(); ++next) {
        clock.advance(next.key() - clock.elapsed());
        next.value()();
    }
    // Only sound or closing time ends a silence, so one that lasts to the end of the run would go
    // unreported without this.
    if (watch_->silentSince)
        watch_->endSilence(clock.elapsed());
    watch_->matchMessages();
    // Indexing creates the entry if there is none, so that the table has a row for faultless time.
    report.kinds[Fault::None];
    return report;
}

QString Endurance::table(const Report& report) {
    QStringList lines{"fault               times  longest silence  alerts"};
    for (const auto& [fault, kind] : report.kinds.asKeyValueRange()) {
        // A negative width pads on the right and a positive one on the left, which keeps the
        // columns under their headings.
        lines.append(
            QString("%1 %2  %3  %4")
                .arg(nameOf(fault), -18)
                .arg(kind.times, 6)
                .arg(QString::number(std::chrono::duration<double>(kind.longestSilence).count(), 'f', 0) + " s", 15)
                .arg(kind.alerts, 6));
    }
    lines.append(QString("fixed messages: %1 due, %2 played, %3 lost near a fault")
                     .arg(report.messagesDue)
                     .arg(report.messagesPlayed)
                     .arg(report.messagesExcused));
    for (const QString& message : report.lostMessages)
        lines.append("lost message " + message);
    lines.append(QString("entries taken from the queues: %1").arg(report.entries));
    // Adds no line for an empty list, which is what a run that does not watch memory leaves.
    const auto byDay = [&lines](const char* title, const QList<double>& megabytes) {
        QStringList days;
        for (const double day : megabytes)
            days.append(QString::number(day, 'f', 1));
        if (!days.isEmpty())
            lines.append(title + days.join(' '));
    };
    byDay("resident memory at the end of each day, MB: ", report.residentMemory);
    byDay("of which no file's copy, MB: ", report.anonymousMemory);
    byDay("heap in use by all threads at the end of each day, MB: ", report.heapMemory);
    for (const QString& problem : report.problems)
        lines.append("PROBLEM " + problem);
    return lines.join('\n');
}

} // namespace tessarune::test
