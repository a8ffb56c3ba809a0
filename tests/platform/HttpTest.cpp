/*
 * Runs the HTTP client against a loopback server that is told in advance how to answer each path
 * and records what it receives, so both ends of an exchange can be checked. Send only takes a
 * request on; its callback runs later, from Poll or from WaitAll, which keeps going until nothing
 * is pending or its time limit has passed. A handle can watch or cancel a request but is not
 * needed to keep it going. The client's state is shared by the whole process, so the fixture shuts
 * it down after each test.
 */
#include "platform/Http.h"

#include <gtest/gtest.h>

#include <vector>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "LoopbackServer.h"
#include "platform/Json.h"
#include "platform/Log.h"

using platform::Http;
using platform::HttpHandle;
using platform::HttpRequest;
using platform::HttpResponse;
using testsupport::LoopbackServer;

namespace {

// Generous: only a broken client comes near it, and then the test fails instead of hanging.
constexpr double DeliveryLimitSeconds = 10.0;

class HttpTest : public ::testing::Test {
protected:
    // GoogleTest calls this before the fixture's members are destroyed, so requests a test left
    // open are ended while the server still exists, and none of them carries over into the next
    // test.
    void TearDown() override { Http::Shutdown(); }

    HttpRequest Request(const std::string& pathAndQuery, std::string method = "GET") {
        HttpRequest request;
        request.method = std::move(method);
        request.url = server.Url(pathAndQuery);
        return request;
    }

    // Sends and polls until the answer is delivered; nullopt when it never was.
    std::optional<HttpResponse> Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        Http::Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        // EXPECT rather than ASSERT, since GoogleTest's ASSERT macros work only in functions
        // returning void. Callers stop on their own ASSERT_TRUE(response) when nothing came.
        EXPECT_TRUE(Http::WaitAll(DeliveryLimitSeconds));
        return answer;
    }

    LoopbackServer server;
};

TEST_F(HttpTest, GetSendsHeadersAndQueryAndDeliversStatusBodyAndHeaders) {
    server.Answer("/offer", 200, R"({"caption":"Raft"})", "application/json", {{"X-Veltrana", "yes"}});
    // The value holds a space, an ampersand and an equals sign. Left as it is, "&x=1" would reach
    // the server as a second parameter; the check on Query("key") wants the whole text back in one
    // piece.
    HttpRequest request = Request("/offer?key=" + Http::UrlEncode("icon key&x=1"));
    request.headers = {{"X-Client", "veltrana"}, {"Accept", "application/json"}};

    auto response = Fetch(request);

    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok()) << response->ErrorText();
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, R"({"caption":"Raft"})");
    // Header names are stored in lower case, since HTTP treats them without regard to case: what
    // the server sends as "X-Veltrana" is looked up as "x-veltrana".
    EXPECT_EQ(response->headers["x-veltrana"], "yes");
    EXPECT_EQ(response->headers["content-type"], "application/json");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/offer");
    EXPECT_EQ(requests[0].Query("key"), "icon key&x=1");
    EXPECT_EQ(requests[0].Header("X-Client"), "veltrana");
    EXPECT_EQ(requests[0].Header("Accept"), "application/json");
}

TEST_F(HttpTest, HandleTurnsDoneWithTheResponseOnlyAtDelivery) {
    server.Answer("/ping", 200, "pong", "text/plain");
    HttpHandle handle = Http::Send(Request("/ping"), [](const HttpResponse&) {});

    // However quick the server is, nothing counts as done before the client is polled. Callers can
    // thus store the handle before any callback runs.
    EXPECT_FALSE(handle.Done());
    EXPECT_EQ(handle.Response(), nullptr);
    EXPECT_EQ(Http::Pending(), 1u);
    ASSERT_TRUE(Http::WaitAll(DeliveryLimitSeconds));

    EXPECT_TRUE(handle.Done());
    ASSERT_NE(handle.Response(), nullptr);
    EXPECT_EQ(handle.Response()->body, "pong");
    EXPECT_EQ(Http::Pending(), 0u);
}

TEST_F(HttpTest, HeldRequestsGoOutOnlyOnceReleasedAndACancelledOneNever) {
    // Each path answers with its own name as the body, so the delivered list shows which requests
    // were answered.
    for (const char* path : {"/first", "/cancelled", "/third"}) server.Answer(path, 200, path, "text/plain");
    Http::Hold(true);
    std::vector<std::string> delivered;
    auto record = [&](const HttpResponse& r) { delivered.push_back(r.body); };
    Http::Send(Request("/first"), record);
    HttpHandle cancelled = Http::Send(Request("/cancelled"), record);
    Http::Send(Request("/third"), record);
    cancelled.Cancel();
    // Gives the client plenty of chances to send something in spite of the hold; a single Poll
    // might simply not have got that far.
    for (int i = 0; i < 20; ++i) Http::Poll();
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(server.Requests().empty());
    // Three were sent and one cancelled. Held requests still count as pending, a cancelled one
    // stops counting at once.
    EXPECT_EQ(Http::Pending(), 2u) << "held, not dropped";

    Http::Hold(false);
    ASSERT_TRUE(Http::WaitAll(DeliveryLimitSeconds));
    // Released requests travel side by side, so which answer lands first is the network's choice.
    std::sort(delivered.begin(), delivered.end());
    EXPECT_EQ(delivered, (std::vector<std::string>{"/first", "/third"}));
    std::vector<std::string> paths;
    for (const auto& r : server.Requests()) paths.push_back(r.path);
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/first", "/third"})) << "the cancelled one never went out";
}

TEST_F(HttpTest, EveryMethodReachesTheServerWithItsBody) {
    struct Case {
        const char* method;
        const char* body;
    };
    // Besides the usual pairs this covers a POST without a body and a DELETE both with and without
    // one, where the presence of a body cannot be told from the method alone.
    const Case cases[] = {
        {"GET", ""},    {"POST", "a=1&b=2"}, {"POST", ""},     {"PUT", R"({"level":3})"},
        {"PATCH", "x"}, {"DELETE", ""},      {"DELETE", "{}"},
    };
    server.Answer("/echo", 200, "done", "text/plain");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " '" + c.body + "'");
        HttpRequest request = Request("/echo", c.method);
        request.body = c.body;
        request.headers = {{"Content-Type", "text/plain"}};
        // The server's record grows over all the cases, so each one checks that it added exactly
        // one request and then reads the newest entry.
        size_t before = server.RequestCount();

        auto response = Fetch(request);

        ASSERT_TRUE(response);
        EXPECT_TRUE(response->ok()) << response->ErrorText();
        auto requests = server.Requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().method, c.method);
        EXPECT_EQ(requests.back().body, c.body);
    }
}

TEST_F(HttpTest, HeadGetsTheStatusWithoutABody) {
    // The path has a body to offer, but an answer to HEAD carries none, even if its headers
    // announce a length. The client must finish without waiting for those bytes.
    server.Answer("/icon", 200, "picture bytes", "image/png");
    auto response = Fetch(Request("/icon", "HEAD"));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "");
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "HEAD");
}

// The push cancel: a DELETE with an empty body, a content type and Basic authorization.
TEST_F(HttpTest, DeleteCarriesBasicAuthorizationAndContentType) {
    server.Answer("/notifications/42", 200, R"({"success":true})");
    HttpRequest request = Request("/notifications/42?app_id=app", "DELETE");
    // Headers set by the caller have to go out unchanged, the content type too, although there is
    // no body for it to describe.
    request.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"Authorization", "Basic c2VjcmV0"}};

    auto response = Fetch(request);

    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok()) << response->ErrorText();
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "DELETE");
    EXPECT_EQ(requests[0].Query("app_id"), "app");
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic c2VjcmV0");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(requests[0].body, "");
}

TEST_F(HttpTest, HttpErrorStatusesAreAnswersNotTransportErrors) {
    struct Case {
        int status;
        bool ok;
        const char* errorText;
    };
    // Any status from the server means that the exchange worked, so error stays empty even for
    // 500. ok() is true in the rows from 200 to 299, and ErrorText() falls back to the status, as
    // in "HTTP 404", when there is no transport error to report.
    const Case cases[] = {{200, true, ""},          {204, true, ""},          {299, true, ""},
                          {404, false, "HTTP 404"}, {400, false, "HTTP 400"}, {500, false, "HTTP 500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        std::string path = "/status/" + std::to_string(c.status);
        // A 204 answer has no body by definition of HTTP, so none is set for it.
        server.Answer(path, c.status, c.status == 204 ? "" : R"({"errors":["x"]})");
        auto response = Fetch(Request(path));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->error, "");
        EXPECT_EQ(response->ok(), c.ok);
        EXPECT_EQ(response->ErrorText(), c.errorText);
    }
}

TEST_F(HttpTest, TransportFailuresArriveAsErrorsWithStatusZero) {
    testsupport::ResettingListener resetter;
    server.Redirect("/hop/1", "/hop/0");
    server.Redirect("/hop/2", "/hop/1");
    server.Redirect("/hop/3", "/hop/2");
    // Starting at /hop/4 takes four redirects to reach /hop/0, one more than the client follows;
    // ThreeRedirectsAreFollowed starts at /hop/3 and gets there.
    server.Redirect("/hop/4", "/hop/3");
    server.Answer("/hop/0", 200, "arrived", "text/plain");
    // The limit to web addresses must also hold for where a redirect points, not just for the URL
    // the caller passed in.
    server.Redirect("/to-file", "file:///etc/passwd");
    server.Redirect("/to-ftp", "ftp://127.0.0.1/x");
    struct Case {
        const char* name;
        std::string url;
    };
    const Case cases[] = {
        {"connection refused", "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + "/"},
        {"connection reset", resetter.Url()},
        {"a fourth redirect", server.Url("/hop/4")},
        {"a redirect to a file", server.Url("/to-file")},
        {"a redirect to ftp", server.Url("/to-ftp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.url = c.url;
        auto response = Fetch(request);
        ASSERT_TRUE(response);
        EXPECT_FALSE(response->ok());
        EXPECT_NE(response->error, "");
        // In the redirect cases the server did answer with a status of its own. The caller still
        // sees 0 and an empty body, so a half-finished exchange cannot be mistaken for an answer.
        EXPECT_EQ(response->status, 0);
        EXPECT_EQ(response->body, "");
    }
}

TEST_F(HttpTest, ThreeRedirectsAreFollowed) {
    server.Redirect("/hop/1", "/hop/0");
    server.Redirect("/hop/2", "/hop/1");
    server.Redirect("/hop/3", "/hop/2");
    server.Answer("/hop/0", 200, "arrived", "text/plain", {{"X-Hop", "last"}});

    auto response = Fetch(Request("/hop/3"));

    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok()) << response->ErrorText();
    EXPECT_EQ(response->body, "arrived");
    // Headers must come from the final answer alone. Those of the three redirects before it have
    // to be dropped, or "location" would still be in the map.
    EXPECT_EQ(response->headers["x-hop"], "last");
    EXPECT_EQ(response->headers.count("location"), 0u) << "headers of a redirect leaked into the answer";
}

TEST_F(HttpTest, TotalTimeoutFiresAsAnErrorWhilePollKeepsReturning) {
    // The server takes the request and then never answers, so only the client's own time limit can
    // end it.
    server.Stall("/stall");
    HttpRequest request = Request("/stall");
    request.totalTimeoutMs = 200;
    std::optional<HttpResponse> answer;
    HttpHandle handle = Http::Send(request, [&](const HttpResponse& response) { answer = response; });

    // A Poll that waited on the socket would return once or twice over the whole timeout.
    int polls = 0;
    // The cap ends the loop after some 20 seconds or more if the timeout never fires; the ASSERT
    // on answer then reports it.
    for (; !handle.Done() && polls < 20000; ++polls) {
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->error.find("timed out"), std::string::npos) << answer->error;
    // A waiting Poll returns once or twice in the whole timeout; a busy machine may stretch each
    // 1 ms sleep many times over, so only that fault's count is ruled out.
    EXPECT_GT(polls, 4);
    // The request reached the server once: running out of time must not lead to a second attempt.
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(HttpTest, BodyCapAbortsAnswersLongerThanTheLimit) {
    constexpr std::size_t Limit = 64 * 1024;
    struct Case {
        std::size_t bytes;
        bool chunked;
        bool ok;
    };
    // The limit itself is still allowed: 65536 bytes pass and 65537 fail. A chunked answer
    // announces no length, so the client can only count the bytes as they come in, which is why
    // the same sizes appear in both forms. The last row, 128 times the limit, checks an answer
    // that runs far past it.
    const Case cases[] = {
        {Limit, false, true},     {Limit + 1, false, false},      {Limit, true, true},
        {Limit + 1, true, false}, {8 * 1024 * 1024, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bytes) + (c.chunked ? " chunked" : " with length"));
        // The closing letter keeps the chunked and the plain answer of the same size on separate
        // paths, so one setup does not replace the other.
        std::string path = "/huge/" + std::to_string(c.bytes) + (c.chunked ? "c" : "s");
        server.Huge(path, c.bytes, c.chunked);
        HttpRequest request = Request(path);
        request.maxBodyBytes = Limit;

        auto response = Fetch(request);

        ASSERT_TRUE(response);
        EXPECT_EQ(response->ok(), c.ok) << response->ErrorText();
        if (c.ok) {
            EXPECT_EQ(response->body.size(), c.bytes);
        } else {
            EXPECT_NE(response->error.find("too large"), std::string::npos) << response->error;
            // The server sent a proper status, but a body cut off by the cap counts as a transport
            // failure: the status is 0 and the part already received is not handed over.
            EXPECT_EQ(response->status, 0);
            EXPECT_EQ(response->body, "");
        }
    }
}

TEST_F(HttpTest, RefusedRequestsFailInTheFirstPollWithoutTouchingTheNetwork) {
    struct Case {
        const char* name;
        // Breaks one thing in a request that would otherwise succeed, so a failure can only come
        // from that change.
        std::function<void(HttpRequest&)> spoil;
    };
    const std::string port = std::to_string(server.Port());
    const Case cases[] = {
        {"file URL", [](HttpRequest& r) { r.url = "file:///etc/passwd"; }},
        {"ftp URL", [&](HttpRequest& r) { r.url = "ftp://127.0.0.1:" + port + "/"; }},
        {"scheme-relative URL", [&](HttpRequest& r) { r.url = "//127.0.0.1:" + port + "/"; }},
        {"empty URL", [](HttpRequest& r) { r.url = ""; }},
        {"header injection",
         [](HttpRequest& r) {
             // Written out as it stands, the line break in the value would end this header and
             // begin a second one named X-Evil.
             r.headers = {{"X-A", "1\r\nX-Evil: 2"}};
         }},
        {"header name with a colon",
         [](HttpRequest& r) {
             // With the colon let through, the line "X-A: b: 1" would be read as a header X-A with
             // the value "b: 1".
             r.headers = {{"X-A: b", "1"}};
         }},
        {"unknown method", [](HttpRequest& r) { r.method = "TRACE"; }},
        {"method with a line break", [](HttpRequest& r) { r.method = "GET\r\nX: y"; }},
    };
    // The address does answer, so a request that slipped past the checks would succeed and show up
    // in RequestCount as well.
    server.Answer("/", 200, "should never be asked");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = Request("/");
        c.spoil(request);
        std::optional<HttpResponse> answer;
        Http::Send(request, [&](const HttpResponse& response) { answer = response; });
        // Even a request refused on the spot reports back only from Poll. A caller may therefore
        // finish its own setup after Send without its callback running in the middle of it.
        EXPECT_FALSE(answer) << "delivered inside Send";

        Http::Poll();

        ASSERT_TRUE(answer);
        EXPECT_NE(answer->error, "");
        EXPECT_EQ(answer->status, 0);
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpTest, CancelledRequestNeverCallsBack) {
    server.Answer("/fast", 200, "fast");
    server.Stall("/stall");
    struct Case {
        const char* name;
        std::string path;
        // Chooses when the cancel comes: straight after Send, or only once the server has recorded
        // the request and is holding it.
        bool waitForServer;
    };
    const Case cases[] = {{"before any Poll", "/fast", false}, {"while the server holds it", "/stall", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t before = server.RequestCount();
        int calls = 0;
        HttpHandle handle = Http::Send(Request(c.path), [&](const HttpResponse&) { ++calls; });
        // Polls until the server has seen the new request, giving up after 5000 rounds of at least
        // 1 ms. With waitForServer false the loop ends before its first round.
        for (int i = 0; c.waitForServer && server.RequestCount() == before && i < 5000; ++i) {
            Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }

        handle.Cancel();

        // Done with a null Response is how a cancelled request differs from a delivered one, and
        // callers that check Done must allow for it.
        EXPECT_TRUE(handle.Done());
        EXPECT_EQ(handle.Response(), nullptr);
        EXPECT_EQ(Http::Pending(), 0u);
        // Gives a stray answer a moment to arrive. The result is ignored, since only the number of
        // calls matters.
        Http::WaitAll(0.1);
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(HttpTest, CancelAllSilencesRunningAndAlreadyRefusedRequests) {
    server.Answer("/fast", 200, "fast");
    server.Stall("/stall");
    int calls = 0;
    auto count = [&](const HttpResponse&) { ++calls; };
    Http::Send(Request("/fast"), count);
    Http::Send(Request("/stall"), count);
    HttpRequest refused;
    // Refused, but its error is still waiting for the next Poll. CancelAll has to drop such a
    // report as well as the requests that are really running.
    refused.url = "ftp://127.0.0.1/";
    Http::Send(refused, count);

    Http::CancelAll();

    EXPECT_EQ(Http::Pending(), 0u);
    Http::WaitAll(0.1);
    EXPECT_EQ(calls, 0);
}

// An owner dying in one callback cancels its other requests, which may be due in the same Poll.
TEST_F(HttpTest, CallbackCanStopRequestsDueInTheSamePoll) {
    struct Case {
        const char* name;
        std::function<void(HttpHandle&)> stop;
    };
    const Case cases[] = {
        {"Cancel", [](HttpHandle& sibling) { sibling.Cancel(); }},
        {"CancelAll", [](HttpHandle&) { Http::CancelAll(); }},
        {"Shutdown", [](HttpHandle&) { Http::Shutdown(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest refused;  // refused requests are all due in the very next Poll
        refused.url = "file:///nowhere";
        // Declared before the first Send because that callback captures it by reference. It is
        // filled by the second Send, ahead of the Poll that runs the callback.
        HttpHandle sibling;
        int siblingCalls = 0;
        Http::Send(refused, [&](const HttpResponse&) { c.stop(sibling); });
        sibling = Http::Send(refused, [&](const HttpResponse&) { ++siblingCalls; });

        // Both failures are due in this one Poll, and the first callback stops the second. Poll
        // must look again before each delivery and must stand even a Shutdown from inside a
        // callback.
        Http::Poll();

        EXPECT_EQ(siblingCalls, 0);
        EXPECT_TRUE(sibling.Done());
        EXPECT_EQ(Http::Pending(), 0u);
    }
}

// Click reports and the like are fire-and-forget: their owner is gone before the answer.
TEST_F(HttpTest, RequestOutlivesItsDroppedHandleAndItsOwner) {
    server.Answer("/click", 200, "{}");
    struct Reporter {
        // Stands in for the owner's lifetime: the reporter holds the only shared pointer, so the
        // weak one in the callback expires when the reporter is destroyed.
        std::shared_ptr<int> alive = std::make_shared<int>(0);
        void Report(const std::string& url, bool& delivered, bool& ownerAlive) {
            HttpRequest request;
            request.url = url;
            // The two flags belong to the test and outlive the reporter, so the callback may write
            // to them. It must not capture this, which will be gone by then.
            Http::Send(request, [weak = std::weak_ptr<int>(alive), &delivered, &ownerAlive](const HttpResponse& r) {
                delivered = r.ok();
                ownerAlive = !weak.expired();
            });
        }
    };
    bool delivered = false;
    // Starts as the opposite of what is expected, like delivered, so the test passes only if the
    // callback really ran.
    bool ownerAlive = true;
    {
        // The inner block ends the reporter before anything is polled. The handle from Send was
        // dropped too, and that must not cancel the request.
        Reporter reporter;
        reporter.Report(server.Url("/click"), delivered, ownerAlive);
    }

    ASSERT_TRUE(Http::WaitAll(DeliveryLimitSeconds));

    EXPECT_TRUE(delivered);
    EXPECT_FALSE(ownerAlive);
    EXPECT_EQ(server.RequestCount(), 1u);
}

// The promotion icon fetches its picture from the offer's answer: a callback sends the next one.
TEST_F(HttpTest, CallbackMaySendTheNextRequest) {
    server.Answer("/offer", 200, R"({"image":"/picture"})");
    server.Answer("/picture", 200, "PNG", "image/png");
    std::string picture;
    Http::Send(Request("/offer"), [&](const HttpResponse& offer) {
        auto json = platform::ParseJson(offer.body);
        // Inside the lambda a failed ASSERT leaves only the lambda. No picture is then fetched,
        // and the comparison at the end fails as well.
        ASSERT_TRUE(json);
        HttpRequest next;
        next.url = server.Url(platform::JsonString(*json, "image"));
        Http::Send(next, [&](const HttpResponse& image) { picture = image.body; });
    });

    // The second request is sent while this call is running. It must be waited for too, or picture
    // would still be empty below.
    ASSERT_TRUE(Http::WaitAll(DeliveryLimitSeconds));

    EXPECT_EQ(picture, "PNG");
}

TEST_F(HttpTest, ThrowingCallbackIsLoggedAndLaterCallbacksStillRun) {
    platform::LogCapture log;
    HttpRequest refused;
    refused.url = "file:///nowhere";
    bool secondRan = false;
    // Both requests are refused and so due in the same Poll. The exception must be caught around
    // this one callback; leaving Poll with it would cost the second request its delivery.
    Http::Send(refused, [](const HttpResponse&) { throw std::runtime_error("boom"); });
    Http::Send(refused, [&](const HttpResponse&) { secondRan = true; });

    EXPECT_NO_THROW(Http::Poll());

    EXPECT_TRUE(secondRan);
    EXPECT_EQ(log.Count(platform::LogSeverity::Error), 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(HttpTest, MalformedJsonAnswerArrivesIntactAndIsRejectedByTheReader) {
    // Cut off after "image":, so it is not valid JSON. The client passes bodies on without judging
    // them, and the complaint has to come from ParseJson with a text in error.
    const std::string broken = R"({"caption": "Raft", "image": )";
    server.Answer("/offer", 200, broken);
    auto response = Fetch(Request("/offer"));
    ASSERT_TRUE(response);
    ASSERT_TRUE(response->ok());
    EXPECT_EQ(response->body, broken);

    std::string error;
    EXPECT_FALSE(platform::ParseJson(response->body, platform::JsonDefaultMaxDepth, &error));
    EXPECT_NE(error, "");
}

TEST(HttpUrl, OnlyHttpAndHttpsAreWebUrls) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme is compared without regard to case, and something must follow the two slashes. A
    // blank or a line break rules a URL out wherever it stands: in front, in the middle or at the
    // end.
    const Case cases[] = {
        {"http://a", true},
        {"https://push.example/x?y=1", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"http://", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com", false},
        {"httpx://a", false},
        {"javascript:alert(1)", false},
        {" http://a", false},
        {"http://a b", false},
        {"http://a\n", false},
        {"//a", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Http::IsWebUrl(c.url), c.web) << '"' << c.url << '"';
}

TEST(HttpUrl, UrlEncodeKeepsOnlyUnreservedCharacters) {
    struct Case {
        // A std::string because one case contains a zero byte. Built with an explicit length of 3
        // it keeps all of "a", zero and "b" and comes out as "a%00b"; a plain C string would end
        // after the "a".
        std::string text;
        const char* encoded;
    };
    // Letters, digits and the four marks - . _ ~ stay as they are, and every other byte becomes a
    // percent sign with two upper-case hex digits. A space is "%20", not "+", and a real plus sign
    // is "%2B", so the two cannot be confused on the way back.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {"/?#[]@!$'()*,;:%", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B%3A%25"},
        {"\xC3\xA9\xD0\xB6", "%C3%A9%D0%B6"},  // UTF-8 bytes, each encoded
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const Case& c : cases) EXPECT_EQ(Http::UrlEncode(c.text), c.encoded);
}

}  // namespace
