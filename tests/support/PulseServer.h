#pragma once

#include "support/Recording.h"

#include <QProcess>
#include <QTemporaryDir>

namespace tessarune::test {

/// A PulseAudio server of the test's own, whose one device is a null sink: real sound without a sound card.
class PulseServer {
public:
    enum Start { Now, Later };

    explicit PulseServer(Start start = Now);
    ~PulseServer();

    /// The server that this process itself plays to, shared by all tests. The first call says when it starts.
    static PulseServer& ofThisProcess(Start start = Now);
    /// `environment` for a player that is to play here, with no null output asked for.
    QProcessEnvironment playingHere(QProcessEnvironment environment) const;

    /// On the same socket, with its device "out" the default. Returns once the server answers.
    void start();
    /// Kills the server, as a crash would.
    void stop();
    bool isRunning() const { return process_.state() != QProcess::NotRunning; }

    /// Takes the device away, or puts it back.
    void setPlugged(bool plugged);
    /// How many streams play into the server now: one per player that has its output open.
    int streams() const;
    /// Another null sink beside "out".
    void addDevice(const QString& name);
    void setDefaultDevice(const QString& name);

private:
    QString address() const { return "unix:" + folder_.filePath("socket"); }
    bool control(const QStringList& arguments) const;

    QTemporaryDir folder_;
    QProcess process_;
    bool plugged_ = true;
};

/// Records one of the server's devices from now on, in a process of its own, until the device, the server or the
/// recorder goes.
class PulseRecorder {
public:
    explicit PulseRecorder(const PulseServer& server, const QString& device = "out");
    ~PulseRecorder();

    Milliseconds length() const;
    Recording recording() const;
    /// Runs the event loop until something has been heard and `more` has been recorded after it. Gives the recording
    /// from that first sound on; an empty one if nothing is heard.
    Recording listen(Milliseconds more) const;

private:
    QString path() const { return folder_.filePath("samples"); }

    QTemporaryDir folder_;
    QProcess process_;
};

} // namespace tessarune::test
