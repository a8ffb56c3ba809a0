/*
 * Drives the push notification controller against a loopback web server and checks what it sends,
 * what it stores under push_id and when the push layer may start. Scheduling a notification asks
 * the service to delete the one whose id is stored and posts the new one; a well-formed id in the
 * answer then replaces the stored id. Requests finish in the background, so the tests run frames
 * until they are done before looking at results. Settings and consent are put in place before the
 * controller is built, because it starts the push layer on its first frame. A second fixture
 * covers the subscription id, which is kept in the data folder.
 */
#include "services/ManagerNotify.h"
#include "services/PrivacyPolicyApplyWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ServicesTestSupport.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/LoopbackServer.h"
#include "platform/PrefStore.h"
#include "shell/ButtonMethods.h"
#include "shell/ShellComponents.h"

using platform::PlayerPrefs;
using platform::PushSdk;
using servicestest::ServicesTest;
using testsupport::LoopbackServer;
using testsupport::RecordedRequest;

namespace {

constexpr const char* AppId = "6f1c2a8e-1b2c-4d3e-8f90-a1b2c3d4e5f6";
// Tests search headers, log lines, prefs and events for this exact text.
constexpr const char* RestKey = "Zm9vYmFyYmF6cXV4cXV1eGNvcmdlZ3JhdWx0Z2FycGx5d2FsZG8";
constexpr const char* BonfireText = "ManagerNotify.PushText.Build.Bonfire";
// The id in the server's usual answer. Seeing it in push_id tells a test that the answer has been
// handled.
constexpr const char* PostedId = "b98881cc-1e94-4366-bbd9-db8f3429292b";

class ManagerNotifyTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        platform::Settings::Set("push.baseUrl", server.Url("/"));
        platform::Settings::Set("push.appId", AppId);
        platform::Settings::Set("push.restKey", RestKey);
        // The loopback server speaks plain http, which the REST key takes only behind this setting.
        platform::Settings::Set(platform::Http::PlainLoopbackSetting, "true");
        // Tests start as a player who has already accepted; the consent tests change this before
        // they build the controller.
        PlayerPrefs::SetInt(PrivacyPolicyApplyWindow::PrefsKeyAppear, 1);
        // The usual answers let both the post and the deletion of old-id-1 succeed. A test that
        // needs another outcome sets a new answer for the same path.
        AnswerPost(200, std::string(R"({"id":")") + PostedId + R"(","recipients":1})");
        server.Answer("/api/v1/notifications/old-id-1", 200, R"({"success":true})");
    }
    void AnswerPost(int status, std::string body) { server.Answer("/api/v1/notifications", status, std::move(body)); }

    // Builds the controller from scene data. Use it for the first controller of a test only: a
    // later copy destroys itself, and the plain pointer is still used after the frame has run.
    ManagerNotify* MakeController() {
        auto* object = platform::SceneLoader::BuildObject(
            {{"name", "Notify"}, {"components", {{{"type", "ManagerNotify"}}}}}, nullptr, "test");
        Frames(1);  // it starts the push layer on its first frame
        return object ? object->GetComponent<ManagerNotify>() : nullptr;
    }

    // Runs frames until the server has seen at least this many requests and none is pending. The
    // count covers everything since the server started, so tests with several rounds pass the
    // earlier count plus two. Running out of time fails the test but still returns what arrived.
    std::vector<RecordedRequest> WaitForRequests(size_t count) {
        EXPECT_TRUE(FramesUntil([&] { return server.RequestCount() >= count && platform::Http::Pending() == 0; }));
        return server.Requests();
    }
    // Gives the first request with this method, or null. The pointer leads into the caller's
    // vector, which must stay alive while the result is used.
    static const RecordedRequest* Find(const std::vector<RecordedRequest>& requests, const std::string& method) {
        for (const auto& r : requests)
            if (r.method == method) return &r;
        return nullptr;
    }

    LoopbackServer server;
};

TEST_F(ManagerNotifyTest, StartsThePushLayerOnceWithoutInFocusAlerts) {
    ManagerNotify* first = MakeController();
    // Held through a Ref because the copy destroys itself: the Ref then reads as null, where a
    // plain pointer could not be checked.
    platform::Ref<platform::GameObject> second =
        platform::SceneLoader::BuildObject({{"name", "Notify2"}, {"components", {{{"type", "ManagerNotify"}}}}}, nullptr, "t");
    Frames(2);

    EXPECT_EQ(ManagerNotify::instance, first);
    EXPECT_FALSE(second) << "the later copy destroyed itself";
    EXPECT_TRUE(PushSdk::Initialized());
    EXPECT_EQ(PushSdk::AppId(), AppId);
    EXPECT_EQ(PushSdk::Display(), PushSdk::InFocusDisplay::None);
    EXPECT_TRUE(PushSdk::LocationPrompted());

    // Opened only now, so that lines logged while the push layer started do not count.
    platform::LogCapture log;
    PushSdk::OpenNotification({{"id", "x"}});
    EXPECT_EQ(log.Count(), 0) << "opening a notification does nothing in the game";
}

TEST_F(ManagerNotifyTest, ANewNotificationDeletesThePendingOneAndPostsTheSevenTextsInOrder) {
    MakeController();
    PlayerPrefs::SetString("push_id", "old-id-1");
    // Noon in a zone three hours ahead of universal time.
    platform::Clock::Set(platform::DateTime::FromFields(2026, 12, 26, 9, 0, 0), 3 * 3600);
    ASSERT_EQ(platform::Clock::Now().Hour(), 12);
    platform::LogCapture log;

    ManagerNotify::BuildPostNotifiaction(180, BonfireText);
    auto requests = WaitForRequests(2);
    // Storing the id is a step of its own after the request has finished, so it gets its own wait.
    ASSERT_TRUE(FramesUntil([] { return PlayerPrefs::GetString("push_id") == PostedId; }));

    // Looked up by method, because the test does not rely on which of the two requests arrives
    // first.
    const RecordedRequest* deletion = Find(requests, "DELETE");
    ASSERT_TRUE(deletion);
    EXPECT_EQ(deletion->path, "/api/v1/notifications/old-id-1");
    EXPECT_EQ(deletion->Query("app_id"), AppId);
    EXPECT_EQ(deletion->Header("Authorization"), std::string("Basic ") + RestKey);
    EXPECT_EQ(deletion->Header("Content-Type"), "application/json; charset=utf-8");
    // The app id travels in the query, so the deletion needs no body.
    EXPECT_TRUE(deletion->body.empty());
    EXPECT_TRUE(log.Contains("Sucsess"));

    const RecordedRequest* post = Find(requests, "POST");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->path, "/api/v1/notifications");
    EXPECT_EQ(post->Header("Authorization"), "") << "the device never holds the REST key";
    // An ordered_json keeps the members as they were written, while plain json would sort them and
    // hide the order of the languages. With exceptions turned off, unreadable text gives a
    // discarded value, so the assertion below can print the body.
    auto body = nlohmann::ordered_json::parse(post->body, nullptr, false);
    ASSERT_FALSE(body.is_discarded()) << post->body;
    std::vector<std::string> languages;
    for (auto it = body["contents"].begin(); it != body["contents"].end(); ++it) languages.push_back(it.key());
    EXPECT_EQ(languages, (std::vector<std::string>{"en", "ru", "fr", "de", "pl", "pt", "es"}));
    // English is spelled out as a fixed text; German and Russian are compared with what the
    // localizer itself returns.
    EXPECT_EQ(body["contents"]["en"], "Campfire is lit!");
    EXPECT_EQ(body["contents"]["de"], Localizator::GetTextValueForLanguage(BonfireText, Localizator::Language::German));
    EXPECT_EQ(body["contents"]["ru"], Localizator::GetTextValueForLanguage(BonfireText, Localizator::Language::Russian));
    EXPECT_EQ(body["include_player_ids"], nlohmann::ordered_json::array({PushSdk::SubscriptionId()}));
    // The time goes out in universal time. Noon at three hours ahead is 09:00:00, and 180 seconds
    // later is 09:03:00; a local time would have read 12:03:00.
    EXPECT_EQ(body["send_after"], "2026-12-26 09:03:00 GMT+0000");
    EXPECT_EQ(body["large_icon"], "notification_icon");
    EXPECT_EQ(body["small_icon"], "notification_icon");
    EXPECT_EQ(body["collapse_id"], "build");
    EXPECT_EQ(body["app_id"], AppId);
    EXPECT_TRUE(log.Contains("Notification posted successful!"));
    EXPECT_TRUE(ManagerNotify::LastResponse.find(PostedId) != std::string::npos);
}

TEST_F(ManagerNotifyTest, TheFirstNotificationDeletesAnEmptyIdAndStillPosts) {
    MakeController();
    platform::LogCapture log;
    ManagerNotify::BuildPostNotifiaction(60, BonfireText);
    auto requests = WaitForRequests(2);

    const RecordedRequest* deletion = Find(requests, "DELETE");
    ASSERT_TRUE(deletion);
    // With no id stored, the path ends at the slash. The server was given no answer for that path,
    // and the 404 must not hold back the post.
    EXPECT_EQ(deletion->path, "/api/v1/notifications/");
    EXPECT_TRUE(log.Contains("HTTP 404")) << "the service's refusal is logged and ignored";
    EXPECT_TRUE(Find(requests, "POST"));
    ASSERT_TRUE(FramesUntil([] { return PlayerPrefs::GetString("push_id") == PostedId; }));
}

TEST_F(ManagerNotifyTest, WithoutARestKeyNothingIsDeleted) {
    platform::Settings::Set("push.restKey", "");
    MakeController();
    PlayerPrefs::SetString("push_id", "old-id-1");
    ManagerNotify::BuildPostNotifiaction(60, BonfireText);
    auto requests = WaitForRequests(1);
    // Gives a stray deletion time to arrive before the count is checked.
    Frames(5);

    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_FALSE(Find(requests, "DELETE"));
    EXPECT_TRUE(Find(requests, "POST"));
}

TEST_F(ManagerNotifyTest, OnlyIdsShapedLikeTheServicesAreStored) {
    struct Case {
        std::string answer;
        bool stored;
    };
    // Letters, digits and hyphens are taken, up to and including MaxPushIdLength characters; one
    // more is refused. Slashes, spaces, question marks, an empty text, a number and a missing id
    // are refused too, because a stored id later becomes part of the deletion's address.
    const Case cases[] = {
        {R"({"id":"abc-DEF-123"})", true},
        {R"({"id":")" + std::string(ManagerNotify::MaxPushIdLength, 'a') + R"("})", true},
        {R"({"id":")" + std::string(ManagerNotify::MaxPushIdLength + 1, 'a') + R"("})", false},
        {R"({"id":"../../apps/x"})", false},
        {R"({"id":"a b"})", false},
        {R"({"id":"a?app_id=other"})", false},
        {R"({"id":""})", false},
        {R"({"id":12})", false},
        {R"({"recipients":1})", false},
    };
    MakeController();
    for (const auto& c : cases) {
        // Put back for each case, so an id stored by an earlier case cannot pass for this one's
        // result.
        PlayerPrefs::SetString("push_id", "keep-1");
        AnswerPost(200, c.answer);
        // The server keeps counting across cases, and each round adds one deletion and one post.
        size_t before = server.RequestCount();
        ManagerNotify::BuildPostNotifiaction(60, BonfireText);
        WaitForRequests(before + 2);
        // Most cases expect no change, so there is nothing to wait for. A few more frames give the
        // answer time to be handled instead.
        Frames(2);
        std::string expected = c.stored ? platform::JsonString(*platform::ParseJson(c.answer), "id") : "keep-1";
        EXPECT_EQ(PlayerPrefs::GetString("push_id"), expected) << c.answer;
    }
}

TEST_F(ManagerNotifyTest, ADamagedStoredIdNeverReachesTheAddress) {
    MakeController();
    // Placed in the address as it stands, this text would change both the path and the app_id. The
    // deletion goes out with an empty id instead, and the query keeps the real app id.
    PlayerPrefs::SetString("push_id", "x/../../apps?app_id=evil");
    ManagerNotify::BuildPostNotifiaction(60, BonfireText);
    auto requests = WaitForRequests(2);
    const RecordedRequest* deletion = Find(requests, "DELETE");
    ASSERT_TRUE(deletion);
    EXPECT_EQ(deletion->path, "/api/v1/notifications/");
    EXPECT_EQ(deletion->Query("app_id"), AppId);
}

TEST_F(ManagerNotifyTest, ARefusedPostKeepsTheOlderIdForTheNextDeletion) {
    struct Case {
        int status;
        std::string body;
    };
    MakeController();
    // Three ways to be refused: an error status, a success status with an empty id and a list of
    // errors, and a success status whose body is not JSON. In each case the earlier notification
    // is still the pending one, so its id must remain for the next deletion.
    for (const Case& c : {Case{500, R"({"errors":["Internal"]})"}, Case{200, R"({"id":"","errors":["All included players are not subscribed"]})"},
                          Case{200, "not json"}}) {
        PlayerPrefs::SetString("push_id", "old-id-1");
        AnswerPost(c.status, c.body);
        size_t before = server.RequestCount();
        ManagerNotify::BuildPostNotifiaction(60, BonfireText);
        WaitForRequests(before + 2);
        Frames(2);
        EXPECT_EQ(PlayerPrefs::GetString("push_id"), "old-id-1") << c.body;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // text begins with the prefix.
        EXPECT_EQ(ManagerNotify::LastResponse.rfind("Notification failed to post:\n", 0), 0u) << c.body;
    }
}

TEST_F(ManagerNotifyTest, TheRestKeyIsNeverLoggedSavedOrReported) {
    // Opened before the controller is built, so the lines logged at start are searched as well.
    platform::LogCapture log;
    MakeController();
    // The first round has a refused deletion and the second a refused post, so the log lines of
    // both failures are among those searched.
    server.Answer("/api/v1/notifications/old-id-1", 401, R"({"errors":["bad key"]})");
    PlayerPrefs::SetString("push_id", "old-id-1");
    ManagerNotify::BuildPostNotifiaction(60, BonfireText);
    WaitForRequests(2);
    AnswerPost(400, R"({"errors":["nope"]})");
    ManagerNotify::BuildPostNotifiaction(60, BonfireText);
    WaitForRequests(4);
    Frames(2);

    // With nothing captured, the loop below would pass without having checked anything.
    ASSERT_GT(log.Count(), 0);
    for (const auto& [severity, line] : log.Lines()) EXPECT_EQ(line.find(RestKey), std::string::npos) << line;
    for (const auto& entry : PlayerPrefs::Store().All())
        EXPECT_EQ(entry.stringValue.find(RestKey), std::string::npos) << entry.key;
    for (const auto& event : platform::AnalyticsSdk::Recent()) EXPECT_EQ(event.value.find(RestKey), std::string::npos);
}

TEST_F(ManagerNotifyTest, WithoutAControllerNothingIsSent) {
    ManagerNotify::BuildPostNotifiaction(60, BonfireText);
    // A request would show up only some frames after the call, so an immediate check would prove
    // little.
    Frames(10);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ManagerNotifyTest, TheTestPushButtonSchedulesTheBonfireTextInThreeMinutes) {
    RegisterShellComponents();  // the button lives in the shell
    MakeController();
    // Chosen so that three minutes cross midnight: 23:58:30 on 2 January becomes 00:01:30 on 3
    // January, and the date must move along with the time.
    platform::Clock::Set(platform::DateTime::FromFields(2027, 1, 2, 23, 58, 30), 0);
    auto* object = platform::SceneLoader::BuildObject(
        {{"name", "Buttons"}, {"components", {{{"type", "ButtonMethods"}}}}}, nullptr, "test");
    object->SendMessage("ButtonPush");
    auto requests = WaitForRequests(2);
    const RecordedRequest* post = Find(requests, "POST");
    ASSERT_TRUE(post);
    auto body = nlohmann::json::parse(post->body);
    EXPECT_EQ(body["send_after"], "2027-01-03 00:01:30 GMT+0000");
    EXPECT_EQ(body["contents"]["en"], "Campfire is lit!");
}

// The subscription id lives in the data folder.

class PushSubscriptionTest : public ServicesTest {
protected:
    // A member of this class, so Options() can use it only once the fixture has been constructed.
    std::string folder = (std::filesystem::temp_directory_path() / ("veltrana-push-" + std::to_string(::getpid()))).string();
    platform::EngineOptions Options() override {
        // An id file left by an earlier test would otherwise be taken up as this test's id.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::EngineOptions options;
        options.dataDir = folder;
        return options;
    }
    ~PushSubscriptionTest() override {
        // The engine goes before its folder, as it would otherwise still be alive when the folder
        // is removed.
        engine.reset();
        std::filesystem::remove_all(folder);
    }
    // Checks the length, the four hyphens and the version digit 4 at index 14, but not that the
    // other characters are hexadecimal. The length comes first, which keeps the indexes in range
    // for short texts.
    static bool LooksLikeUuid(const std::string& id) {
        return id.size() == 36 && id[8] == '-' && id[13] == '-' && id[14] == '4' && id[18] == '-' && id[23] == '-';
    }
};

TEST_F(PushSubscriptionTest, TheSameDataFolderKeepsTheSameIdAcrossRuns) {
    std::string first = PushSdk::SubscriptionId();
    EXPECT_TRUE(LooksLikeUuid(first)) << first;

    // The id held in memory goes, so an equal id afterwards must have come from the data folder.
    PushSdk::Reset();  // a new run of the game
    EXPECT_EQ(PushSdk::SubscriptionId(), first);
}

TEST_F(PushSubscriptionTest, ADamagedIdFileGivesANewValidId) {
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the id is asked for.
    std::ofstream(folder + "/" + PushSdk::SubscriptionFile) << "not-an-id\n";
    platform::LogCapture log;
    std::string id = PushSdk::SubscriptionId();
    EXPECT_TRUE(LooksLikeUuid(id)) << id;
    EXPECT_EQ(log.Count(platform::LogSeverity::Warning), 1);
    PushSdk::Reset();
    EXPECT_EQ(PushSdk::SubscriptionId(), id) << "the new id is kept";
}

}  // namespace

namespace {

TEST_F(ManagerNotifyTest, TheRestKeyGoesOnlyOverHttpsOrToThisMachine) {
    // 127.1 is this machine too, but not written as such: it stands for any plain-http address.
    std::string plain = server.Url("/");
    plain.replace(plain.find("127.0.0.1"), 9, "127.1");
    platform::Settings::Set("push.baseUrl", plain);
    platform::LogCapture log;
    MakeController();
    PlayerPrefs::SetString("push_id", "old-id-1");
    ManagerNotify::BuildPostNotifiaction(60, BonfireText);
    // Only the post is expected; waiting for two requests would run out of time.
    auto requests = WaitForRequests(1);
    Frames(5);
    EXPECT_FALSE(Find(requests, "DELETE"));
    // Covers whatever arrived: the post must go out, but without the key.
    for (const auto& r : requests) EXPECT_EQ(r.Header("Authorization"), "") << r.method;
    EXPECT_TRUE(log.Contains("the REST key is not sent"));
}

TEST_F(ManagerNotifyTest, AHugeAnswerIsLoggedOnlyInPart) {
    AnswerPost(200, std::string(R"({"id":")") + PostedId + R"(","padding":")" + std::string(200000, 'p') + "\"}");
    platform::LogCapture log;
    MakeController();
    ManagerNotify::BuildPostNotifiaction(60, BonfireText);
    WaitForRequests(2);
    Frames(5);
    bool logged = false;
    // Looks for at least one shortened line and holds every line below 4096 bytes, although the
    // answer is more than 200000 bytes long.
    for (const auto& [severity, line] : log.Lines()) {
        EXPECT_LT(line.size(), 4096u);
        logged |= line.find("more bytes)") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_EQ(PlayerPrefs::GetString("push_id"), PostedId) << "the answer itself is read whole";
}

}  // namespace

namespace {

// The very first run: the consent window is still up. Nothing of the push layer starts, nothing
// is posted, until the player accepts; the acceptance starts it.
TEST_F(ManagerNotifyTest, ThePushLayerStartsOnlyOnceThePlayerHasAccepted) {
    // Takes back the acceptance from the set-up, which leaves the player with no decision made.
    PlayerPrefs::DeleteKey(PrivacyPolicyApplyWindow::PrefsKeyAppear);
    MakeController();
    EXPECT_FALSE(PushSdk::Initialized());
    ManagerNotify::BuildPostNotifiaction(60, BonfireText);
    Frames(20);
    EXPECT_EQ(server.RequestCount(), 0u);

    auto* window = platform::SceneLoader::BuildObject(
        {{"name", "Consent"}, {"components", {{{"type", "PrivacyPolicyApplyWindow"}}}}}, nullptr, "test");
    Frames(2);
    auto* consent = window->GetComponent<PrivacyPolicyApplyWindow>();
    // The box is ticked before the policy is applied. No frame runs between the acceptance and the
    // checks, so the push layer must start within the call itself.
    consent->CheckBoxChanged();
    consent->ApplyPolicy();
    EXPECT_TRUE(PushSdk::Initialized());
    EXPECT_EQ(PushSdk::AppId(), AppId);
    ManagerNotify::BuildPostNotifiaction(60, BonfireText);
    auto requests = WaitForRequests(2);
    EXPECT_TRUE(Find(requests, "POST"));
}

TEST_F(ManagerNotifyTest, ADeclineKeepsThePushLayerSilent) {
    // The set-up has already stored PrefsKeyAppear, so both prefs are 1 here and the cancelled one
    // must win.
    PlayerPrefs::SetInt(PrivacyPolicyApplyWindow::PrefsKeyCancel, 1);
    MakeController();
    // Called without the window, to show that the call alone does not overrule the stored
    // decision.
    ManagerNotify::ConsentAccepted();
    EXPECT_FALSE(PushSdk::Initialized()) << "only the window's acceptance starts it";
    ManagerNotify::BuildPostNotifiaction(60, BonfireText);
    Frames(20);
    EXPECT_EQ(server.RequestCount(), 0u);
}

// Plain http reaches the loopback server only behind the tests' setting; without it the REST key
// stays home even for this machine's own address.
TEST_F(ManagerNotifyTest, TheRestKeyTakesPlainHttpToThisMachineOnlyBehindTheTestsSetting) {
    platform::Settings::Set(platform::Http::PlainLoopbackSetting, "false");
    platform::LogCapture log;
    MakeController();
    PlayerPrefs::SetString("push_id", "old-id-1");
    ManagerNotify::BuildPostNotifiaction(60, BonfireText);
    auto requests = WaitForRequests(1);
    Frames(5);
    EXPECT_FALSE(Find(requests, "DELETE"));
    for (const auto& r : requests) EXPECT_EQ(r.Header("Authorization"), "") << r.method;
    EXPECT_TRUE(log.Contains("the REST key is not sent"));
}

TEST_F(ManagerNotifyTest, WithoutAPushAddressNothingIsAskedOfTheNetwork) {
    platform::Settings::Set("push.baseUrl", "");
    MakeController();
    PlayerPrefs::SetString("push_id", "old-id-1");
    ManagerNotify::BuildPostNotifiaction(60, BonfireText);
    Frames(20);
    // The server sees only what reaches it. This count also covers a request that was asked for
    // and then failed on the way.
    EXPECT_EQ(platform::Http::Asked(), 0u);
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
