// Http: the engine's web client, libcurl's multi interface driven from the frame loop.
// Poll never blocks and every answer, success or failure, reaches its callback inside Poll on the
// frame thread. Nothing here throws, nothing leaves http(s), and no request runs without timeouts.
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string method = "GET";  // GET, POST, PUT, PATCH, DELETE or HEAD; the body goes with any
    std::string url;             // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    long connectTimeoutMs = 5000;  // values <= 0 fall back to these defaults, never to "no limit"
    long totalTimeoutMs = 15000;
    std::size_t maxBodyBytes = 4 * 1024 * 1024;  // a longer answer fails as "too large"
};

struct HttpResponse {
    int status = 0;                              // the last answer's HTTP status; 0 whenever error is set
    std::string body;                            // empty whenever error is set
    std::string error;                           // transport failure: refused, reset, timeout, too large, bad request
    std::map<std::string, std::string> headers;  // of the final answer, names in lower case

    // True when the transfer worked and the server answered 2xx.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    // What to log on failure: the transport error, else "HTTP <status>"; "" when ok().
    std::string ErrorText() const;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

struct HttpTransfer;

// The caller's view of one request. Dropping the handle does not cancel: a request outlives its
// owner and its callback still runs, so an owner that may die first either cancels in its destroy
// or captures only weak references.
class HttpHandle {
public:
    HttpHandle() = default;
    // The callback will not run and the transfer stops. No-op once done or on an empty handle.
    void Cancel();
    // True once the callback has run or the request was cancelled (and for an empty handle).
    // One pointer read: safe to ask every frame.
    bool Done() const;
    // The delivered answer, or nullptr before delivery and after a cancel.
    const HttpResponse* Response() const;

private:
    friend class Http;
    explicit HttpHandle(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}
    std::shared_ptr<HttpTransfer> transfer_;
};

class Http {
public:
    // Starts a request. The callback never runs inside Send, only inside a later Poll, also for
    // requests refused up front (a non-web URL, a header with a line break).
    static HttpHandle Send(HttpRequest request, HttpCallback callback);
    // Once per frame on the frame thread: advances transfers without waiting on sockets and runs
    // the callbacks of the finished ones. A callback may Send, Cancel or Shutdown; a nested Poll
    // from a callback returns at once. An exception thrown by a callback is logged and contained.
    static void Poll();
    // Cancels every request; none of their callbacks runs.
    static void CancelAll();
    // Requests whose callbacks have not run yet and that were not cancelled.
    static std::size_t Pending();
    // While held, requests are taken but not sent (nor the HTTP library loaded): a window holds
    // them until its first scene frame has shown. Releasing sends those waiting, in order.
    static void Hold(bool held);
    // Engine teardown: CancelAll and release curl's connections. A later Send starts afresh.
    static void Shutdown();

    // Percent-encodes everything but RFC 3986's unreserved characters, for query values.
    static std::string UrlEncode(std::string_view text);
    // True only for http:// and https:// (any case) followed by something.
    static bool IsWebUrl(std::string_view url);
    // A web URL whose traffic nobody on the way can read: https; plain http to this machine
    // itself (127.0.0.0/8, localhost, [::1]) only while the setting PlainLoopbackSetting is on,
    // which the tests' loopback servers need and no build ships with. Secrets such as a REST key
    // go only to these.
    static bool IsPrivateChannel(std::string_view url);
    static constexpr const char* PlainLoopbackSetting = "net.plainHttpToLoopback";

    // Requests handed to Send since the process started (or since the last Shutdown): a game with
    // no address configured must leave it at 0.
    static std::size_t Asked();

    // Tests and tools only, never the game: polls with short real-time sleeps until nothing is
    // pending or the seconds have passed. Returns whether everything was delivered.
    static bool WaitAll(double seconds);
};

}  // namespace platform
