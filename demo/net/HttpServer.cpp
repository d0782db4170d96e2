#include "demo/net/HttpServer.h"

#include <QFile>

#include <httplib.h>

// httplib reads and writes the messages. The sockets are ours, because its own loop polls idle connections and
// cannot end them: a stop would take as long as their keep-alive.

namespace tessarune::demo {
namespace {

constexpr qint64 PIECE_BYTES = 64 * 1024;
constexpr size_t MAX_BODY_BYTES = 16 * 1024 * 1024;

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

TlsContext makeTlsContext(const Certificate& files) {
    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context || SSL_CTX_use_certificate_chain_file(context.get(), QFile::encodeName(files.certificateFile)) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), QFile::encodeName(files.keyFile), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("cannot use the certificate " + files.certificateFile.toStdString());
    return context;
}

/// Blocking reads and writes on a socket, through TLS when there is a context.
class SocketStream final : public httplib::Stream {
public:
    SocketStream(int socket, SSL_CTX* tls) : socket_(socket), bio_(BIO_new_socket(socket, BIO_NOCLOSE)) {
        if (tls)
            bio_ = BIO_push(BIO_new_ssl(tls, /* client */ 0), bio_);
    }
    ~SocketStream() override { BIO_free_all(bio_); }

    ssize_t read(char* bytes, size_t size) override {
        // Headers are asked for byte by byte.
        if (unread_.empty()) {
            const int count = BIO_read(bio_, buffer_.data(), int(buffer_.size()));
            if (count <= 0)
                return -1;
            unread_ = {buffer_.data(), size_t(count)};
        }
        const size_t count = unread_.copy(bytes, size);
        unread_.remove_prefix(count);
        return ssize_t(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        const int count = BIO_write(bio_, bytes, int(size));
        return count > 0 ? count : -1;
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return socket_; }

private:
    int socket_;
    BIO* bio_;
    std::array<char, 16 * 1024> buffer_;
    std::string_view unread_;
};

HttpRequest convert(const httplib::Request& in, std::stop_token stopping) {
    HttpRequest request{.method = QByteArray::fromStdString(in.method),
                        .target = QByteArray::fromStdString(in.target),
                        .contentType = QByteArray::fromStdString(in.get_header_value("Content-Type")),
                        .body = QByteArray::fromStdString(in.body),
                        .stopping = std::move(stopping)};
    request.path = decodePath(request.target.split('?').first().mid(1));
    for (const auto& [key, value] : in.params)
        request.query.insert(QString::fromStdString(key), QString::fromStdString(value));
    for (const auto& [field, part] : in.files)
        request.files.append({QString::fromStdString(field), QString::fromStdString(part.filename),
                              QByteArray::fromStdString(part.content)});
    return request;
}

/// httplib applies whatever range was asked for. Keeps only a single range that starts inside a file.
void confine(httplib::Ranges& ranges, const HttpResponse& response) {
    if (response.status != 200 || ranges.size() != 1 || ranges[0].first < 0 || ranges[0].first >= response.size)
        ranges.clear();
    else if (ranges[0].second >= response.size)
        ranges[0].second = response.size - 1;
}

void deliver(const HttpResponse& response, httplib::Response& out) {
    if (response.status != 200) // left unset, it becomes 200 or 206
        out.status = response.status;
    if (response.size == 0)
        return out.set_content("", response.contentType.toStdString());
    out.set_header("Accept-Ranges", "bytes");
    out.set_content_provider(response.size, response.contentType.toStdString(),
                             [read = response.read](size_t offset, size_t length, httplib::DataSink& sink) {
                                 const QByteArray piece = read(offset, std::min<qint64>(length, PIECE_BYTES));
                                 return !piece.isEmpty() && sink.write(piece.data(), piece.size());
                             });
}

} // namespace

class HttpServer::Protocol : private httplib::Server {
public:
    Protocol(const std::optional<Certificate>& certificate, HttpServer::Handler handler,
             const std::stop_source& stopping) {
        if (certificate)
            tls_ = makeTlsContext(*certificate);
        const auto route = [handler, &stopping](const httplib::Request& in, httplib::Response& out) {
            const HttpResponse response = handler(convert(in, stopping.get_token()));
            confine(const_cast<httplib::Ranges&>(in.ranges), response);
            deliver(response, out);
        };
        Get(".*", route);
        Post(".*", route);
        set_payload_max_length(MAX_BODY_BYTES);
        svr_sock_ = 0; // without a listening socket, httplib takes itself to be stopping and streams nothing
    }

    void present(const Certificate& certificate) { tls_ = makeTlsContext(certificate); }

    /// Answers requests until the connection ends.
    void converse(int socket) {
        SocketStream stream(socket, tls_.get());
        for (bool closed = false; !closed && process_request(stream, false, closed, nullptr);) {
        }
    }

private:
    TlsContext tls_{nullptr, SSL_CTX_free};
};

struct HttpServer::Connection {
    Connection(int accepted, Protocol& protocol) : socket(accepted) {
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        thread = std::thread([this, &protocol] {
            protocol.converse(socket);
            shutdown(socket, SHUT_RDWR);
            ended = true;
        });
    }

    ~Connection() {
        thread.join();
        close(socket);
    }

    const int socket;
    std::atomic<bool> ended = false;
    std::thread thread;
};

HttpServer::HttpServer(const std::optional<Certificate>& certificate, Handler handler)
    : protocol_(std::make_unique<Protocol>(certificate, std::move(handler), stopping_)) {}

HttpServer::~HttpServer() {
    stop();
}

void HttpServer::start() {
    if (acceptor_.joinable())
        return;
    stopping_ = {};
    listener_ = port_.listen();
    acceptor_ = std::thread(&HttpServer::acceptConnections, this);
}

void HttpServer::stop() {
    if (!acceptor_.joinable())
        return;
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
    // First the sockets, so that a handler that was kept waiting cannot answer after all.
    for (const Connection& connection : connections_)
        shutdown(connection.socket, SHUT_RDWR);
    stopping_.request_stop();
    connections_.clear();
}

void HttpServer::present(const Certificate& certificate) {
    if (acceptor_.joinable())
        throw std::logic_error("a server changes its certificate only while stopped");
    protocol_->present(certificate);
}

void HttpServer::acceptConnections() {
    for (;;) {
        const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0 && errno == EINVAL) // the listener was shut down
            return;
        connections_.remove_if([](const Connection& connection) { return connection.ended.load(); });
        if (socket >= 0)
            connections_.emplace_back(socket, *protocol_);
    }
}

} // namespace tessarune::demo
