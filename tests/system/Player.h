#pragma once

#include "support/Paths.h"
#include "support/Testing.h"

#include <QProcess>

namespace tessarune::test {

/// The real binary, its console gathered as it goes.
class Player {
public:
    explicit Player(const QProcessEnvironment& environment) {
        process_.setProcessEnvironment(environment);
        QObject::connect(&process_, &QProcess::readyReadStandardError,
                         [this] { console_ += process_.readAllStandardError(); });
        process_.start(buildPath("tessarune"));
    }

    ~Player() { kill(); }

    /// Logged in, and a track of the service's is playing: the bytes came and were decoded.
    bool plays() const { return console_.contains("[Boxplay] now play http") && console_.contains("id3 songName"); }
    void runFor(Milliseconds time) {
        std::ignore = waitUntil([] { return false; }, time);
    }
    void kill() {
        process_.kill();
        process_.waitForFinished();
    }
    bool hasEnded() const { return process_.state() == QProcess::NotRunning; }
    const QByteArray& console() const { return console_; }

private:
    QProcess process_;
    QByteArray console_;
};

} // namespace tessarune::test
