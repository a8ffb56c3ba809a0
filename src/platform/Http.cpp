/*
 * Runs web requests over one curl multi handle, advanced from the frame loop. Send records a
 * transfer in the shared HttpState, then refuses it, parks it while held, or starts it; in each
 * case the callback waits. Poll lets curl work, has Finish turn completed transfers into
 * responses, and then runs the callbacks of those marked ready. OnBody and OnHeader fill the
 * response from inside multi_perform. Cancelling takes a transfer off the list and releases its
 * curl handles without a callback. The state has no lock, so calls belong on one thread.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/SharedLibrary.h"

namespace platform {

// One request's state, shared by the list in HttpState and the caller's handles. ready means an
// outcome is stored, done that it was delivered or cancelled, so a ready transfer can still be
// cancelled. Curl keeps raw pointers to this object, which must not move or die before Release.
struct HttpTransfer {
    HttpCallback callback;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    bool ready = false;  // finished, waiting for Poll to deliver it
    bool done = false;
    bool cancelled = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

// libcurl is opened on the first request rather than linked: with its thirty libraries it
// would add to every start, before the window's first frame, and the first request comes later.
constexpr char CurlLibrary[] = "libcurl.so.4";  // the Debian runtime package libcurl4

struct CurlFunctions {
#define VELTRANA_CURL_FUNCTIONS(X)                                                                                   \
    X(easy_cleanup)                                                                                                  \
    X(easy_getinfo) X(easy_init) X(easy_setopt) X(easy_strerror) X(global_init) X(multi_add_handle) X(multi_cleanup) \
        X(multi_info_read) X(multi_init) X(multi_perform) X(multi_remove_handle) X(slist_append) X(slist_free_all)
#define VELTRANA_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
    VELTRANA_CURL_FUNCTIONS(VELTRANA_CURL_MEMBER)
#undef VELTRANA_CURL_MEMBER
    bool ok = false;
};

CurlFunctions OpenCurl() {
    CurlFunctions f;
    SharedLibrary library("Http", CurlLibrary, "every web request fails");
    if (!library.Opened()) return f;
    f.ok = true;
// Resolve stands left of && so that it runs for every name, even after one has failed; a single
// missing function leaves ok false.
#define VELTRANA_CURL_RESOLVE(name) f.ok = library.Resolve("curl_" #name, f.name) && f.ok;
    VELTRANA_CURL_FUNCTIONS(VELTRANA_CURL_RESOLVE)
#undef VELTRANA_CURL_RESOLVE
#undef VELTRANA_CURL_FUNCTIONS
    if (f.ok) Log::Info(std::string("Http: ") + CurlLibrary + " opened for the first request");
    return f;
}

// Only called once a library was opened (StartCurl checks), and never closed: handles outlive
// any one request.
const CurlFunctions& Curl() {
    static const CurlFunctions functions = OpenCurl();
    return functions;
}

// These are long because easy_setopt is variadic and reads numeric options as long; an int there
// would have the wrong size on 64-bit Linux.
constexpr long DefaultConnectTimeoutMs = 5000;
constexpr long DefaultTotalTimeoutMs = 15000;
constexpr long MaxRedirects = 3;
constexpr char WebProtocols[] = "http,https";

struct HttpState {
    CURLM* multi = nullptr;
    // Every request whose callback has not run yet, in the order they were sent.
    std::vector<std::shared_ptr<HttpTransfer>> transfers;
    bool polling = false;
    std::size_t asked = 0;
    // Requests made while held, sent in their order once released.
    bool held = false;
    // Weak, so a parked request does not keep a cancelled transfer alive.
    std::vector<std::pair<std::weak_ptr<HttpTransfer>, HttpRequest>> waiting;
};

HttpState& State() {
    static HttpState state;
    return state;
}

// Library and global setup run once per process and their result sticks, failure included, while
// the multi handle is made again after Shutdown has cleared it.
bool StartCurl() {
    static const bool initialised = Curl().ok && Curl().global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) return false;
    HttpState& state = State();
    if (!state.multi) state.multi = Curl().multi_init();
    return state.multi != nullptr;
}

// Can be called repeatedly, since each pointer is cleared once freed. The order matters: curl
// wants an easy handle out of the multi handle before cleanup, and the header list must outlast
// the easy handle because curl uses it without copying.
void Release(HttpTransfer& transfer) {
    if (transfer.easy) {
        if (State().multi) Curl().multi_remove_handle(State().multi, transfer.easy);
        Curl().easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }
    if (transfer.headers) {
        Curl().slist_free_all(transfer.headers);
        transfer.headers = nullptr;
    }
}

// Stores a failure for Poll to deliver, which keeps callbacks out of Send. The fresh HttpResponse
// drops any status, body or headers, so the error comes without partial data.
void Fail(HttpTransfer& transfer, std::string error) {
    Release(transfer);
    transfer.response = HttpResponse{};
    transfer.response.error = std::move(error);
    transfer.ready = true;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Locale-free on purpose: a player's locale must not change what goes on the wire.
bool IsAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsTokenChar(unsigned char c) {
    return IsAsciiAlnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsHeaderValueSafe(std::string_view value) {
    // The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
    // would end before it. A line break in a value would start a new header line on the wire.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string TooLargeError(std::size_t limit) {
    return "response too large (limit " + std::to_string(limit) + " bytes)";
}

// Refusals that need no network; "" when the request may go out.
std::string Refusal(const HttpRequest& request) {
    if (!Http::IsWebUrl(request.url)) return "not a web URL: only http and https are allowed";
    static const char* const methods[] = {"GET", "POST", "PUT", "PATCH", "DELETE", "HEAD"};
    if (std::find(std::begin(methods), std::end(methods), request.method) == std::end(methods))
        return "unsupported method";
    for (const auto& [name, value] : request.headers) {
        if (name.empty() ||
            !std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); }) ||
            !IsHeaderValueSafe(value))
            return "invalid header";
    }
    return "";
}

// The check comes before the append, so the stored body never exceeds the cap: with a cap of 10
// and 8 bytes held, a piece of 2 fits, while a piece of 3 would give 11 and aborts. tooLarge tells
// Finish why.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    size_t bytes = size * count;
    if (transfer->response.body.size() + bytes > transfer->maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // anything but bytes aborts the transfer
    }
    transfer->response.body.append(data, bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    size_t bytes = size * count;
    std::string_view line = Trim(std::string_view(data, bytes));
    // A status line starts another answer (a redirect, a 100 Continue): keep only the final one's.
    if (line.substr(0, 5) == "HTTP/") {
        transfer->response.headers.clear();
        return bytes;
    }
    auto colon = line.find(':');
    // The blank line that ends the headers lands here. Skipped lines still return the full byte
    // count, as any other count makes curl abort.
    if (colon == std::string_view::npos || colon == 0) return bytes;
    std::string name = ToLower(Trim(line.substr(0, colon)));
    std::string value(Trim(line.substr(colon + 1)));
    // emplace leaves an existing entry alone, so repeats are joined in arrival order: "X-Tag: a"
    // and "x-tag: b" become one x-tag entry holding "a, b".
    auto [it, inserted] = transfer->response.headers.emplace(name, value);
    if (!inserted) it->second += ", " + value;
    return bytes;
}

// Every option that keeps a request safe is checked: a build of curl that refuses one of them
// must not send the request without it.
bool Configure(HttpTransfer& transfer, const HttpRequest& request) {
    CURL* easy = transfer.easy;
    long connectMs = request.connectTimeoutMs > 0 ? request.connectTimeoutMs : DefaultConnectTimeoutMs;
    long totalMs = request.totalTimeoutMs > 0 ? request.totalTimeoutMs : DefaultTotalTimeoutMs;
    bool ok = Curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
#if LIBCURL_VERSION_NUM >= 0x075500
    // 0x075500 encodes 7.85.0 (0x55 is 85), the release that brought the string forms of these
    // options. Redirect targets have an option of their own, so both are set.
    ok = ok && Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, WebProtocols) == CURLE_OK;
    ok = ok && Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols) == CURLE_OK;
#else
    (void)WebProtocols;
    ok = ok && Curl().easy_setopt(easy, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS)) == CURLE_OK;
    ok = ok && Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS)) == CURLE_OK;
#endif
    ok = ok && Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects) == CURLE_OK;
    ok = ok && Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs) == CURLE_OK;
    ok = ok && Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalMs) == CURLE_OK;
    ok = ok && Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    // Refuses early when the server announces the length; OnBody catches the rest.
    ok = ok &&
         Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes)) == CURLE_OK;
    // The callbacks, the error buffer and CURLOPT_PRIVATE hold plain pointers into the transfer.
    // PRIVATE is what leads Poll from curl's easy handle back to it.
    ok = ok && Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody) == CURLE_OK;
    ok = ok && Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
    ok = ok && Curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader) == CURLE_OK;
    ok = ok && Curl().easy_setopt(easy, CURLOPT_HEADERDATA, &transfer) == CURLE_OK;
    ok = ok && Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer) == CURLE_OK;
    ok = ok && Curl().easy_setopt(easy, CURLOPT_PRIVATE, &transfer) == CURLE_OK;
    if (!ok) return false;

    // Decoded bytes are what OnBody counts, so a compressed bomb still hits the cap.
    Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
#ifdef VELTRANA_VERSION
    Curl().easy_setopt(easy, CURLOPT_USERAGENT, "Veltrana/" VELTRANA_VERSION);
#endif

    const std::string& method = request.method;
    if (method == "GET") {
        Curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        Curl().easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (method == "POST") {
        Curl().easy_setopt(easy, CURLOPT_POST, 1L);
    } else {
        Curl().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    if (method == "POST" || !request.body.empty()) {
        // The size goes first because COPYPOSTFIELDS copies that many bytes at once; without it
        // curl would use strlen and cut a body at its first NUL. The copy lets the request go away
        // after Start.
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Curl().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        // Setting post fields turns the request into a POST, so the real method name is put back:
        // a PUT with a body goes out as PUT.
        if (method != "POST") Curl().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    bool callerSetsExpect = false;
    for (const auto& [name, value] : request.headers) {
        if (ToLower(name) == "expect") callerSetsExpect = true;
        // curl drops "Name:" lines; "Name;" is its spelling for a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer.headers = Curl().slist_append(transfer.headers, line.c_str());
    }
    // Without this curl waits up to a second for "100 Continue" before sending a larger body.
    if (!callerSetsExpect) transfer.headers = Curl().slist_append(transfer.headers, "Expect:");
    Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    return true;
}

// Reads the status and error text before Release destroys the easy handle. Any HTTP status counts
// as a working transfer here: a 404 arrives with status 404 and an empty error.
void Finish(HttpTransfer& transfer, CURLcode result) {
    HttpResponse& response = transfer.response;
    if (result == CURLE_OK) {
        long status = 0;
        Curl().easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
    } else {
        std::string error;
        // The cap is tested first because OnBody's abort reaches curl as a mere write error, whose
        // text would hide the cause. After that, curl's detailed message wins over the generic one
        // for the code.
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            error = TooLargeError(transfer.maxBodyBytes);
        else if (transfer.errorBuffer[0] != '\0')
            error = std::string(Trim(transfer.errorBuffer));
        else
            error = Curl().easy_strerror(result);
        response = HttpResponse{};
        response.error = std::move(error);
    }
    Release(transfer);
    transfer.ready = true;
}

void Forget(const HttpTransfer* transfer) {
    auto& transfers = State().transfers;
    transfers.erase(
        std::remove_if(transfers.begin(), transfers.end(), [&](const auto& t) { return t.get() == transfer; }),
        transfers.end());
}

void CancelTransfer(const std::shared_ptr<HttpTransfer>& transfer) {
    // Cancelling twice or after delivery changes nothing. A transfer that is ready but undelivered
    // gets past this test, and Poll then skips it through cancelled.
    if (transfer->done) return;
    transfer->cancelled = true;
    transfer->done = true;
    Release(*transfer);
    Forget(transfer.get());
    // Destroyed last: the captures' destructors may call back into Http.
    HttpCallback dropped = std::move(transfer->callback);
    transfer->callback = nullptr;
}

}  // namespace

std::string HttpResponse::ErrorText() const {
    if (!error.empty()) return error;
    if (ok()) return "";
    return "HTTP " + std::to_string(status);
}

void HttpHandle::Cancel() {
    if (transfer_) CancelTransfer(transfer_);
}

bool HttpHandle::Done() const { return !transfer_ || transfer_->done; }

const HttpResponse* HttpHandle::Response() const {
    if (!transfer_ || !transfer_->done || transfer_->cancelled) return nullptr;
    return &transfer_->response;
}

namespace {
void Start(HttpTransfer& transfer, const HttpRequest& request) {
    // StartCurl has to come first: until the library is open the function pointers are null. Each
    // failing branch ends in Fail, which also releases what was built so far.
    if (!StartCurl() || !(transfer.easy = Curl().easy_init())) {
        Fail(transfer, "the HTTP client could not start");
    } else if (!Configure(transfer, request)) {
        Fail(transfer, "the HTTP client refused a required safety option");
    } else if (Curl().multi_add_handle(State().multi, transfer.easy) != CURLM_OK) {
        Fail(transfer, "the HTTP client could not queue the request");
    }
}
}  // namespace

void Http::Hold(bool held) {
    HttpState& state = State();
    state.held = held;
    if (held) return;
    auto waiting = std::exchange(state.waiting, {});
    // A request cancelled while parked is skipped either way: lock gives null when no handle is
    // left, and done is set when the caller still has one.
    for (auto& [weak, request] : waiting)
        if (auto transfer = weak.lock(); transfer && !transfer->done) Start(*transfer, request);
}

HttpHandle Http::Send(HttpRequest request, HttpCallback callback) {
    ++State().asked;
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->callback = std::move(callback);
    transfer->maxBodyBytes = request.maxBodyBytes;
    State().transfers.push_back(transfer);

    // Checked even while held, so a bad request fails at a coming Poll without waiting for the
    // release.
    if (std::string refusal = Refusal(request); !refusal.empty()) {
        Fail(*transfer, std::move(refusal));
    } else if (State().held) {
        State().waiting.emplace_back(transfer, std::move(request));
    } else {
        Start(*transfer, request);
    }
    return HttpHandle(transfer);
}

void Http::Poll() {
    HttpState& state = State();
    if (state.polling) return;
    state.polling = true;

    if (state.multi) {
        int running = 0;
        Curl().multi_perform(state.multi, &running);
        int left = 0;
        // Draining ends before the first callback runs, so a callback that cancels or shuts down
        // cannot remove handles from under this loop.
        while (CURLMsg* message = Curl().multi_info_read(state.multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpTransfer* transfer = nullptr;
            Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            CURLcode result = message->data.result;  // message dies with the handle's removal
            if (transfer) Finish(*transfer, result);
        }
    }

    // A separate list of owners: callbacks change state.transfers, and the response must stay
    // alive after Forget. Requests that a callback sends are not in it and wait for a later Poll,
    // even if refused at once.
    std::vector<std::shared_ptr<HttpTransfer>> ready;
    for (const auto& transfer : state.transfers)
        if (transfer->ready) ready.push_back(transfer);
    for (const auto& transfer : ready) {
        // An earlier callback of this batch may have cancelled this one.
        if (transfer->cancelled) continue;
        // Bookkeeping precedes the call, so inside its own callback a request already reads as
        // Done and no longer counts in Pending.
        Forget(transfer.get());
        transfer->done = true;
        HttpCallback callback = std::move(transfer->callback);
        transfer->callback = nullptr;
        if (!callback) continue;
        try {
            callback(transfer->response);
        } catch (const std::exception& e) {
            Log::Error(std::string("Http: a response callback threw: ") + e.what());
        } catch (...) {
            Log::Error("Http: a response callback threw");
        }
    }
    state.polling = false;
}

void Http::CancelAll() {
    // A copy, because CancelTransfer erases from the list being walked.
    auto transfers = State().transfers;
    for (const auto& transfer : transfers) CancelTransfer(transfer);
}

std::size_t Http::Pending() { return State().transfers.size(); }

std::size_t Http::Asked() { return State().asked; }

void Http::Shutdown() {
    // Comes first so that the easy handles are out of the multi handle before multi_cleanup. The
    // opened library and its global setup stay in place.
    CancelAll();
    HttpState& state = State();
    state.asked = 0;
    state.waiting.clear();
    state.held = false;
    if (state.multi) {
        Curl().multi_cleanup(state.multi);
        state.multi = nullptr;
    }
}

std::string Http::UrlEncode(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    // Room for the worst case, three characters per byte. A space, 0x20, splits into 2 and 0 and
    // gives %20.
    encoded.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (IsAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0x0F];
        }
    }
    return encoded;
}

bool Http::IsWebUrl(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    std::string lower = ToLower(url.substr(0, 8));
    size_t scheme = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    return scheme != 0 && url.size() > scheme;
}

bool Http::IsPrivateChannel(std::string_view url) {
    if (!IsWebUrl(url)) return false;
    std::string lower = ToLower(url);
    if (lower.rfind("https://", 0) == 0) return true;
    if (!Settings::GetBool(PlainLoopbackSetting, false)) return false;
    std::string_view rest = std::string_view(lower).substr(7);
    // The host ends at the first '/', '?', '#'; user info before an '@' would hide the real host.
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.find('@') != std::string_view::npos) return false;
    // Matched before the cut at ':' because the address itself contains colons. Only a port may
    // follow its 5 characters, so "[::1]x" is refused.
    if (host.rfind("[::1]", 0) == 0) return host.size() == 5 || host[5] == ':';
    host = host.substr(0, host.find(':'));
    if (host == "localhost") return true;
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3;
}

bool Http::WaitAll(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more round, so a call with 0 seconds still polls once.
    Poll();
    return Pending() == 0;
}

}  // namespace platform
