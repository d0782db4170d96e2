#pragma once

#include "demo/Service.h"

#include <QMap>

#include <condition_variable>

namespace tessarune::test {

/// The fixture's side of the service's threads: what was received, and what is to go wrong.
class Disturbances : public demo::Interceptor {
public:
    using CallRule =
        std::function<demo::HttpResponse(const demo::RemoteCall&, const demo::HttpRequest&, const Proceed&)>;
    using PathRule = std::function<demo::HttpResponse(const demo::HttpRequest&, const Proceed&)>;

    struct State {
        bool recording = true;
        QList<demo::RemoteCall> calls;
        QList<demo::HttpRequest> requests;
        /// By method; the empty name stands for every other method.
        QMap<QString, CallRule> callRules;
        /// By start of the path; the longest that fits applies.
        QMap<QString, PathRule> pathRules;
        /// By path. They stand in for the web server's own, so the rules apply to them too.
        QMap<QString, demo::HttpResponse> files;
        /// Raised to end the stalls that began before.
        int epoch = 0;
        int stalled = 0;
        /// Raised to let each trickle send one more byte.
        int beat = 0;
    };

    /// What a trickle does next.
    enum class Pace {
        OneByte,
        /// The rest, at once.
        Released,
        /// Nothing more: the server stops.
        Stopped,
    };

    /// Runs `use` on the state under the lock.
    auto with(const auto& use) {
        const std::lock_guard lock(mutex_);
        changed_.notify_all();
        return use(state_);
    }

    /// Keeps a server's thread waiting while the epoch is `epoch`; false when the server stops instead.
    bool stall(int epoch, std::stop_token stopping);
    /// Keeps a server's thread waiting for the beat after `beat`, which it then takes, while the epoch is `epoch`.
    Pace awaitBeat(int epoch, int& beat, std::stop_token stopping);

    demo::HttpResponse onCall(const demo::RemoteCall& call, const demo::HttpRequest& request,
                              const Proceed& proceed) override;
    demo::HttpResponse onWebRequest(const demo::HttpRequest& request, const Proceed& proceed) override;

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    State state_;
};

} // namespace tessarune::test
