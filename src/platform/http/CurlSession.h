#pragma once

#include <QObject>
#include <QTimer>

#include <curl/curl.h>

#include <functional>
#include <memory>
#include <unordered_map>

class QSocketNotifier;

namespace tessarune {

/// libcurl's transfers, driven by the event loop of the main thread: its sockets are watched by socket notifiers and
/// its timeouts by a timer. No answer is read on a thread of its own (only a host's name is looked up on one), so none
/// can keep a core busy after its transfer is given up.
///
/// libcurl allows nothing to be added or removed from within its own calls. So its callbacks only note what arrived,
/// and each transfer is told to act on it once libcurl has returned, from `settle`.
class CurlSession final : public QObject {
public:
    /// Told after each round of libcurl that it may act on what its callbacks noted; `result` is set once libcurl has
    /// ended the transfer. It may remove any transfer, itself included.
    using Settle = std::function<void(const CURLcode* result)>;
    /// Told that the session is ending, once the transfer has left it; it must then let go of the session.
    using Orphaned = std::function<void()>;

    CurlSession();
    ~CurlSession() override;

    /// Starts the transfer that `easy` describes. The session does not own the handle.
    void add(CURL* easy, Settle settle, Orphaned orphaned);
    /// Stops it at once: its connection is closed before this returns.
    void remove(CURL* easy);

private:
    struct Watch {
        std::unique_ptr<QSocketNotifier> reading;
        std::unique_ptr<QSocketNotifier> writing;
    };

    static int onSocket(CURL* easy, curl_socket_t socket, int what, void* session, void* socketData);
    static int onTimeout(CURLM* multi, long milliseconds, void* session);
    void watch(curl_socket_t socket, int what);
    void act(curl_socket_t socket, int events);
    void settleAll();

    CURLM* multi_;
    QTimer timeout_;
    std::unordered_map<curl_socket_t, Watch> watches_;
    struct Transfer {
        Settle settle;
        Orphaned orphaned;
    };

    std::unordered_map<CURL*, std::shared_ptr<Transfer>> transfers_;
    /// What ended in the last round, to be told after the transfers have taken what arrived.
    std::unordered_map<CURL*, CURLcode> ended_;
};

} // namespace tessarune
