/*
 * libcurl says through onSocket and onTimeout what it waits for, and the notifiers and the timer
 * made from that call act when it happens. There libcurl does its work, the results of ended
 * transfers are collected, and settleAll then tells each transfer in turn. Adding and removing
 * belong in that last step or outside it, never in a libcurl callback.
 */
#include "platform/http/CurlSession.h"

#include <QSocketNotifier>

#include <mutex>
#include <stdexcept>

namespace tessarune {
namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    // If the initialisation throws, the flag stays unset and the next session tries again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl cannot be initialised");
    });
}

/// A notifier may be the sender of the signal being handled when libcurl lets go of its socket.
void release(std::unique_ptr<QSocketNotifier>& notifier) {
    if (notifier) {
        notifier->setEnabled(false);
        notifier.release()->deleteLater();
    }
}

} // namespace

CurlSession::CurlSession() {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_)
        throw std::runtime_error("libcurl cannot start a session");
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlSession::onSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlSession::onTimeout);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlSession::~CurlSession() {
    // A transfer still held somewhere ends without a word, as an aborted one does.
    while (!transfers_.empty()) {
        // The copy of the shared pointer keeps the transfer alive after remove has erased it from
        // the map, so that it can still be told.
        const auto [easy, transfer] = *transfers_.begin();
        remove(easy);
        transfer->orphaned();
    }
    for (auto& [socket, watch] : watches_) {
        release(watch.reading);
        release(watch.writing);
    }
    curl_multi_cleanup(multi_);
}

void CurlSession::add(CURL* easy, Settle settle, Orphaned orphaned) {
    transfers_[easy] = std::make_shared<Transfer>(std::move(settle), std::move(orphaned));
    // libcurl answers this by asking for a timeout through onTimeout, so the transfer gets going
    // from the event loop and not within this call.
    curl_multi_add_handle(multi_, easy);
}

void CurlSession::remove(CURL* easy) {
    // A handle that is unknown or already removed is left alone, so removing twice does nothing.
    if (transfers_.erase(easy) == 0)
        return;
    // A later handle may get the same address, and must not inherit this result.
    ended_.erase(easy);
    curl_multi_remove_handle(multi_, easy);
}

int CurlSession::onSocket(CURL*, curl_socket_t socket, int what, void* session, void*) {
    static_cast<CurlSession*>(session)->watch(socket, what);
    return 0;
}

int CurlSession::onTimeout(CURLM*, long milliseconds, void* session) {
    auto& timeout = static_cast<CurlSession*>(session)->timeout_;
    // A negative time means that libcurl wants no timeout at all; 0 fires as soon as the event
    // loop runs.
    if (milliseconds < 0)
        timeout.stop();
    else
        timeout.start(int(milliseconds));
    return 0;
}

void CurlSession::watch(curl_socket_t socket, int what) {
    Watch& watch = watches_[socket];
    const auto need = [&](std::unique_ptr<QSocketNotifier>& notifier, QSocketNotifier::Type type, int event,
                          bool wanted) {
        if (!wanted)
            return release(notifier);
        if (notifier)
            return;
        notifier = std::make_unique<QSocketNotifier>(socket, type);
        connect(notifier.get(), &QSocketNotifier::activated, this, [this, socket, event] { act(socket, event); });
    };
    need(watch.reading, QSocketNotifier::Read, CURL_CSELECT_IN, what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    need(watch.writing, QSocketNotifier::Write, CURL_CSELECT_OUT, what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    // Neither direction is wanted by now, so both notifiers have been handed to deleteLater;
    // erasing the entry first would delete them on the spot, perhaps during their own signal.
    if (what == CURL_POLL_REMOVE)
        watches_.erase(socket);
}

void CurlSession::act(curl_socket_t socket, int events) {
    int running = 0;
    curl_multi_socket_action(multi_, socket, events, &running);
    int queued = 0;
    // Results are copied out before any transfer is told, because a message does not outlive the
    // removal of its handle.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg == CURLMSG_DONE)
            ended_[message->easy_handle] = message->data.result;
    }
    settleAll();
}

void CurlSession::settleAll() {
    // A transfer may remove others, or add new ones, as it settles.
    std::vector<std::pair<CURL*, std::weak_ptr<Transfer>>> round;
    // The weak pointers are a snapshot: a transfer removed during the round no longer locks and is
    // skipped, and one added meanwhile waits for the next round. The locked pointer keeps a
    // transfer's function alive while it removes itself.
    round.reserve(transfers_.size());
    for (const auto& [easy, transfer] : transfers_)
        round.emplace_back(easy, transfer);
    for (const auto& [easy, weak] : round) {
        const auto transfer = weak.lock();
        if (!transfer)
            continue;
        const auto ended = ended_.find(easy);
        if (ended == ended_.end()) {
            transfer->settle(nullptr);
        } else {
            // Copied and erased before the call, since settle may remove the transfer and with it
            // this entry.
            const CURLcode result = ended->second;
            ended_.erase(ended);
            transfer->settle(&result);
        }
    }
}

} // namespace tessarune
