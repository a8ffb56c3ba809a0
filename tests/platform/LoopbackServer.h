// LoopbackServer: a small real HTTP/1.1 server on 127.0.0.1 inside the test process, so the web
// client is tested against real sockets, stalls and resets instead of a mock. It records every
// request and answers from a table of routes; it must never listen beyond the loopback address.
// Plain sockets rather than a server library: the tests link nothing the game does not.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// Compares without regard to ASCII case, as header names need. The size check comes first because
// std::equal would otherwise read past a shorter b, and the casts avoid tolower on a negative
// char, which is undefined.
inline bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Decodes form-style query text: "a%41+b" becomes "aA b". A % without two hex digits after it is
// copied as it stands, which also keeps std::stoi from throwing.
inline std::string PercentDecode(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

struct RecordedRequest {
    std::string method;
    // As sent, without percent-decoding, so a route must be registered in the same encoded form.
    std::string path;
    std::multimap<std::string, std::string> query;  // decoded
    HeaderList headers;
    std::string body;

    std::string Header(const std::string& name) const {
        for (const auto& [key, value] : headers)
            if (SameText(key, name)) return value;
        return "";
    }
    std::string Query(const std::string& name) const {
        auto it = query.find(name);
        return it == query.end() ? "" : it->second;
    }
};

// A listening socket on 127.0.0.1 with an ephemeral port.
inline int ListenOnLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int reuse = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    // Zero-filling leaves the port at 0, which asks the system for a free one; getsockname then
    // reads back the number it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd, 16);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// A loopback port nobody listens on, for "connection refused".
inline int ClosedPort() {
    int port = 0;
    ::close(ListenOnLoopback(port));
    // Nothing holds the port any more, so connecting to it is refused until another socket takes
    // the number.
    return port;
}

// The accept thread gives each connection a worker, and the worker handles one request in Serve:
// read, record, look up the route, answer, close. Tests may add routes and read requests while it
// runs, because mutex_ guards routes_, requests_ and stopping_.
class LoopbackServer {
public:
    LoopbackServer() {
        // The socket must exist before the thread starts, as the loop polls it at once.
        socket_ = ListenOnLoopback(port_);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }

    // The order matters: the flag is set first, then stalled workers are woken, then the acceptor
    // is joined so that workers_ can no longer grow, then the workers are joined. The socket is
    // closed last because the acceptor polls it until it ends.
    ~LoopbackServer() {
        {
            // Setting the flag under the lock keeps a stalled worker from checking it just before
            // the change and then missing the wake-up.
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        acceptor_.join();
        for (auto& worker : workers_) worker.join();
        ::close(socket_);
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& pathAndQuery) const {
        return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
    }

    void Answer(const std::string& path, int status, std::string body, std::string contentType = "application/json",
                HeaderList headers = {}) {
        Route route;
        route.status = status;
        route.body = std::move(body);
        route.headers = std::move(headers);
        // Serve adds Content-Length itself, so `headers` should not contain one.
        route.headers.emplace_back("Content-Type", std::move(contentType));
        AddRoute(path, std::move(route));
    }

    // Holds the connection open without a byte of answer until the server stops.
    void Stall(const std::string& path) {
        Route route;
        route.kind = Route::Kind::Stall;
        AddRoute(path, std::move(route));
    }

    // A body of `bytes` filler bytes, announced by Content-Length or sent chunked without a length.
    void Huge(const std::string& path, size_t bytes, bool chunked) {
        Route route;
        route.kind = chunked ? Route::Kind::HugeChunked : Route::Kind::HugeSized;
        route.bytes = bytes;
        AddRoute(path, std::move(route));
    }

    void Redirect(const std::string& path, std::string location) {
        Route route;
        // The kind stays Fixed with an empty body. A location on this server needs a route of its
        // own, or the follow-up request gets a 404.
        route.status = 302;
        route.headers = {{"Location", std::move(location)}};
        AddRoute(path, std::move(route));
    }

    std::vector<RecordedRequest> Requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    size_t RequestCount() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_.size();
    }

private:
    // Which fields matter depends on the kind: body is for Fixed, bytes for the two huge kinds,
    // and Stall sends nothing at all.
    struct Route {
        enum class Kind { Fixed, Stall, HugeSized, HugeChunked };
        Kind kind = Kind::Fixed;
        int status = 200;
        std::string body;
        HeaderList headers;
        size_t bytes = 0;
    };

    static constexpr size_t FillerChunk = 16 * 1024;
    static constexpr int PollSliceMs = 20;

    // Takes mutex_, which is not recursive, so it must not be called with the lock held.
    bool Stopping() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return stopping_;
    }

    void AddRoute(const std::string& path, Route route) {
        std::lock_guard<std::mutex> lock(mutex_);
        routes_[path] = std::move(route);
    }

    void AcceptLoop() {
        while (!Stopping()) {
            pollfd waiting{socket_, POLLIN, 0};
            // Waiting with a timeout instead of blocking in accept lets the loop see the stop
            // flag. A timeout and an error both just go round again.
            if (::poll(&waiting, 1, PollSliceMs) <= 0) continue;
            int connection = ::accept(socket_, nullptr, nullptr);
            if (connection < 0) continue;
            // Only this thread touches workers_ until the destructor joins it.
            workers_.emplace_back([this, connection] {
                Serve(connection);
                ::close(connection);
            });
        }
    }

    // Reads until the predicate holds, the peer closes, or the server stops.
    template <typename Done>
    bool ReadUntil(int connection, std::string& buffer, Done done) {
        char chunk[4096];
        // Tested before any read, so bytes that came along with the headers can satisfy it without
        // waiting.
        while (!done()) {
            if (Stopping()) return false;
            pollfd reading{connection, POLLIN, 0};
            if (::poll(&reading, 1, PollSliceMs) <= 0) continue;
            ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
            if (got <= 0) return false;
            buffer.append(chunk, static_cast<size_t>(got));
        }
        return true;
    }

    // send may take only part of the data, so the loop goes on from what was accepted. False means
    // the client has gone or the send failed.
    static bool SendAll(int connection, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            // MSG_NOSIGNAL: a client that aborts mid-body must not kill the test run with SIGPIPE.
            ssize_t n = ::send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    // Expects the head without its closing blank line. For "GET /a?x=1 HTTP/1.1" the spaces are at
    // 3 and 10, so the target is the 6 characters between them, split at the ? into path /a and
    // query x=1.
    static RecordedRequest ParseHead(const std::string& head) {
        RecordedRequest request;
        size_t lineEnd = head.find("\r\n");
        std::string requestLine = head.substr(0, lineEnd);
        size_t space1 = requestLine.find(' ');
        size_t space2 = requestLine.find(' ', space1 + 1);
        request.method = requestLine.substr(0, space1);
        std::string target = requestLine.substr(space1 + 1, space2 - space1 - 1);
        size_t question = target.find('?');
        request.path = target.substr(0, question);
        if (question != std::string::npos) {
            std::string query = target.substr(question + 1);
            size_t start = 0;
            while (start <= query.size()) {
                size_t amp = query.find('&', start);
                std::string pair = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
                // Splitting comes before decoding, so an encoded & or = stays inside its value:
                // "q=a%26b" gives q the value "a&b". A name without = gets an empty value, and
                // empty pieces are skipped.
                size_t eq = pair.find('=');
                if (!pair.empty())
                    request.query.emplace(PercentDecode(pair.substr(0, eq)),
                                          eq == std::string::npos ? "" : PercentDecode(pair.substr(eq + 1)));
                if (amp == std::string::npos) break;
                start = amp + 1;
            }
        }
        size_t position = lineEnd + 2;
        while (position < head.size()) {
            size_t end = head.find("\r\n", position);
            // The last header has no line break after it, because the head was cut before the
            // blank line.
            if (end == std::string::npos) end = head.size();
            std::string line = head.substr(position, end - position);
            size_t colon = line.find(':');
            if (colon != std::string::npos) {
                size_t valueStart = line.find_first_not_of(' ', colon + 1);
                request.headers.emplace_back(line.substr(0, colon),
                                             valueStart == std::string::npos ? "" : line.substr(valueStart));
            }
            position = end + 2;
        }
        return request;
    }

    static const char* Reason(int status) {
        switch (status) {
            case 200: return "OK";
            case 204: return "No Content";
            case 302: return "Found";
            case 404: return "Not Found";
            case 500: return "Internal Server Error";
            default: return "Status";
        }
    }

    void Serve(int connection) {
        std::string buffer;
        if (!ReadUntil(connection, buffer, [&] { return buffer.find("\r\n\r\n") != std::string::npos; })) return;
        size_t headEnd = buffer.find("\r\n\r\n");
        RecordedRequest request = ParseHead(buffer.substr(0, headEnd));
        std::string lengthText = request.Header("Content-Length");
        size_t length = lengthText.empty() ? 0 : std::stoul(lengthText);
        // The last read may have gone past the head; these bytes are the start of the body and
        // must not be lost.
        std::string rest = buffer.substr(headEnd + 4);
        if (!ReadUntil(connection, rest, [&] { return rest.size() >= length; })) return;
        request.body = rest.substr(0, length);

        Route route;
        bool found = false;
        {
            // The route is copied so the lock is free during the answer, and the request is
            // recorded before anything is sent, so a client that has its answer will find the
            // request in Requests().
            std::lock_guard<std::mutex> lock(mutex_);
            if (auto it = routes_.find(request.path); it != routes_.end()) {
                route = it->second;
                found = true;
            }
            requests_.push_back(request);
        }
        if (!found) {
            route.status = 404;
            route.body = "no route";
        }
        // HEAD gets the real Content-Length but no body; only the Fixed kind makes this
        // distinction.
        bool head = request.method == "HEAD";
        std::string answer = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) +
                             "\r\nConnection: close\r\n";
        for (const auto& [name, value] : route.headers) answer += name + ": " + value + "\r\n";
        switch (route.kind) {
            case Route::Kind::Fixed:
                answer += "Content-Length: " + std::to_string(route.body.size()) + "\r\n\r\n";
                if (!head) answer += route.body;
                SendAll(connection, answer);
                break;
            case Route::Kind::Stall: {
                // wait gives up the mutex while asleep, so other workers go on. The condition
                // covers a stop that came before the wait and wake-ups without cause.
                std::unique_lock<std::mutex> lock(mutex_);
                released_.wait(lock, [this] { return stopping_; });
                break;
            }
            case Route::Kind::HugeSized: {
                answer += "Content-Length: " + std::to_string(route.bytes) + "\r\n\r\n";
                if (!SendAll(connection, answer)) return;
                // For 40000 bytes the pieces are 16384, 16384 and 7232, made as they are sent, so
                // a huge body costs little memory.
                for (size_t sent = 0; sent < route.bytes && !Stopping();) {
                    std::string filler(std::min(FillerChunk, route.bytes - sent), 'x');
                    if (!SendAll(connection, filler)) return;
                    sent += filler.size();
                }
                break;
            }
            case Route::Kind::HugeChunked: {
                answer += "Transfer-Encoding: chunked\r\n\r\n";
                if (!SendAll(connection, answer)) return;
                for (size_t sent = 0; sent < route.bytes && !Stopping();) {
                    size_t size = std::min(FillerChunk, route.bytes - sent);
                    char sizeLine[32];
                    // Chunk sizes are written in hex and count the data without the line break
                    // that follows it: 16384 goes out as 4000.
                    std::snprintf(sizeLine, sizeof sizeLine, "%zx\r\n", size);
                    if (!SendAll(connection, sizeLine + std::string(size, 'x') + "\r\n")) return;
                    sent += size;
                }
                SendAll(connection, "0\r\n\r\n");
                break;
            }
        }
    }

    int socket_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    std::vector<std::thread> workers_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::map<std::string, Route> routes_;
    std::vector<RecordedRequest> requests_;
};

// Accepts on 127.0.0.1, reads the request, then resets the connection (RST, not a clean close).
class ResettingListener {
public:
    ResettingListener() {
        socket_ = ListenOnLoopback(port_);
        thread_ = std::thread([this] { Run(); });
    }
    ~ResettingListener() {
        // The thread sees the flag after one poll, or after the connection in hand, and must be
        // joined before its socket is closed.
        stopping_ = true;
        thread_.join();
        ::close(socket_);
    }
    ResettingListener(const ResettingListener&) = delete;
    ResettingListener& operator=(const ResettingListener&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/reset"; }

private:
    void Run() {
        while (!stopping_) {
            pollfd waiting{socket_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            int connection = ::accept(socket_, nullptr, nullptr);
            if (connection < 0) continue;
            pollfd reading{connection, POLLIN, 0};
            char buffer[4096];
            // Waits up to half a second for the request, so that the client is reset while
            // awaiting an answer; what arrives is thrown away.
            if (::poll(&reading, 1, 500) > 0) (void)::recv(connection, buffer, sizeof buffer, 0);
            // Lingering switched on with a time of zero makes close drop the connection with an
            // RST.
            linger reset{1, 0};
            ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            ::close(connection);
        }
    }

    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace testsupport
