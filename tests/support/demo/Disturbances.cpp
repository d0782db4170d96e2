/*
 * Lets a test record and disturb what a server's threads handle. Each hook records its request and
 * picks a rule under the lock, then runs the rule after the lock is released, so a rule may itself
 * stall, wait for a beat or use `with`. The two waits sleep on the one condition that `with`
 * notifies.
 */
#include "support/demo/Disturbances.h"

namespace tessarune::test {

using demo::HttpRequest;
using demo::HttpResponse;

bool Disturbances::stall(int epoch, std::stop_token stopping) {
    std::unique_lock lock(mutex_);
    ++state_.stalled;
    // `with` notifies before it changes the state but holds the lock until it is done, so this
    // test sees the change. It also decides the result on a stop: a stall whose epoch has already
    // passed still gives true.
    const bool released = changed_.wait(lock, stopping, [&] { return state_.epoch != epoch; });
    --state_.stalled;
    return released;
}

Disturbances::Pace Disturbances::awaitBeat(int epoch, int& beat, std::stop_token stopping) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait(lock, stopping, [&] { return state_.epoch != epoch || state_.beat != beat; }))
        return Pace::Stopped;
    // The epoch comes first, so a release wins over a beat raised at the same time.
    if (state_.epoch != epoch)
        return Pace::Released;
    // Takes the latest beat, not the next: if it went from 3 to 5 meanwhile, one byte is sent, not
    // two.
    beat = state_.beat;
    return Pace::OneByte;
}

HttpResponse Disturbances::onCall(const demo::RemoteCall& call, const HttpRequest& request, const Proceed& proceed) {
    const CallRule rule = with([&](State& state) {
        if (state.recording)
            state.calls.append(call);
        // Without a rule for the method or for the empty name this is an empty function, and the
        // call proceeds untouched.
        return state.callRules.value(call.method, state.callRules.value({}));
    });
    return rule ? rule(call, request, proceed) : proceed();
}

HttpResponse Disturbances::onWebRequest(const HttpRequest& request, const Proceed& proceed) {
    PathRule rule;
    Proceed respond = proceed;
    with([&](State& state) {
        if (state.recording)
            state.requests.append(request);
        for (const auto& [start, candidate] : std::as_const(state.pathRules).asKeyValueRange()) {
            if (request.path.startsWith(start))
                rule = candidate; // in key order, the longer of two starts that fit comes later
        }
        // The answer is copied into the function, because it runs when the lock no longer guards
        // `files`.
        if (state.files.contains(request.path))
            respond = [file = state.files[request.path]] { return file; };
    });
    return rule ? rule(request, respond) : respond();
}

} // namespace tessarune::test
